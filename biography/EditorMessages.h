#pragma once

#include <string>
#include <string_view>

#include "common/MessageTitles.h"

// The words of the editor's messages that the desktop window and the browser edition both show.

inline constexpr std::u16string_view kCannotRegisterMore = u"これ以上登録できません。";
inline constexpr std::u16string_view kCannotDeleteMore = u"これ以上削除できません。";
inline constexpr std::u16string_view kRecordImported = u"データを読込みました。";
inline constexpr std::u16string_view kRecordExported = u"データを出力しました。";
inline constexpr std::u16string_view kSaveDone = u"保存が完了しました。";
// The question before a save over an archive that another program has rewritten since it was
// loaded or last saved; No is the default.
inline constexpr std::u16string_view kOverwriteQuestionTitle = u"保存の確認";
inline constexpr std::u16string_view kRewrittenSinceLoaded =
    u"bfile.qdt は読み込んだ後にほかのプログラムで書き換えられています。上書きしますか？";
// A .qdx file or an archive whose bytes are not what the editor reads.
inline constexpr std::u16string_view kInvalidInputFile = u"入力ファイルが不正です。";

// Why a file given as an archive is none, as the user who chose it is told.
inline constexpr std::u16string_view kNotLs11Archive = u"LS11 のアーカイブとして読めません。";
inline constexpr std::u16string_view kNoBlockInArchive =
    u"先頭のエントリのほかにブロックがありません。";
inline std::u16string NotAnArchiveMessage(std::u16string_view reason) {
    return std::u16string(reason) + u"武将列伝のアーカイブ (bfile.qdt) を指定してください。";
}
