#pragma once

#include <string>
#include <string_view>

// "ファイル「PATH」は空です。", the message of a file that holds no byte.
inline std::u16string EmptyFileMessage(std::u16string_view path) {
    return u"ファイル「" + std::u16string(path) + u"」は空です。";
}

// The words of reading and saving files that every system's file layer says alike; PATH as the
// user named the file.
inline constexpr std::u16string_view kNoSuchFileMessage = u"指定されたファイルは存在しません。";

inline std::u16string QuotedPath(std::u16string_view path) {
    return u"「" + std::u16string(path) + u"」";
}
inline std::u16string CannotOpenMessage(std::u16string_view path) {
    return u"ファイル" + QuotedPath(path) + u"を開けませんでした。";
}
inline std::u16string CannotReadMessage(std::u16string_view path) {
    return u"ファイル" + QuotedPath(path) + u"を読み込めませんでした。";
}
inline std::u16string CannotWriteText(std::u16string_view path) {
    return u"ファイル" + QuotedPath(path) + u"に書き込めませんでした。";
}
inline std::u16string ReadOnlyMessage(std::u16string_view path) {
    return u"ファイル" + QuotedPath(path) + u"は読み取り専用のため上書きできません。";
}
inline std::u16string FolderInTheWayMessage(std::u16string_view path) {
    return QuotedPath(path) + u"はフォルダーになっているため上書きできません。";
}
inline std::u16string ChangedBeforeSaveMessage(std::u16string_view path) {
    return u"ファイル" + QuotedPath(path) +
           u"は読み込んだ後にほかのプログラムで書き換えられたため、保存を取りやめました。";
}
// What a failed save of an archive by the command line adds to the failure.
inline constexpr std::u16string_view kCheckOutputFolder =
    u"書き出し先のフォルダーがあり、書き込めるかを確かめてください。";
