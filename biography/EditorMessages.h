#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/Decimal.h"
#include "common/MessageTitles.h"

// The words of the editor's messages that the desktop window and the browser edition both show.

inline constexpr std::u16string_view kCannotRegisterMore = u"これ以上登録できません。";
inline constexpr std::u16string_view kCannotDeleteMore = u"これ以上削除できません。";
inline constexpr std::u16string_view kRecordImported = u"データを読込みました。";
inline constexpr std::u16string_view kRecordExported = u"データを出力しました。";
inline constexpr std::u16string_view kSaveDone = u"保存が完了しました。";
// The game's archive, as the editor's words name it.
inline constexpr std::u16string_view kArchiveFileName = u"bfile.qdt";

// F1: the manual, in Markdown, in a file beside the program, shown in a window of its own; a
// manual that cannot be read is told with its path (48, 処理エラー).
inline constexpr std::u16string_view kManualFileName = u"torva-manual.md";
inline constexpr std::u16string_view kManualTitle = u"TORVA マニュアル";
inline std::u16string ManualUnreadableMessage(std::u16string_view path) {
    return u"マニュアル「" + std::u16string(path) + u"」を開けません。";
}

// The question before a save over an archive that is no longer the file loaded or last saved,
// one wording for each thing that became of it; No is the default.
inline constexpr std::u16string_view kOverwriteQuestionTitle = u"保存の確認";
enum class ArchiveChange { Rewritten, Removed, Unreadable };
inline std::u16string OverwriteQuestionText(ArchiveChange change, std::u16string_view fileName) {
    std::u16string_view rest =
        u" は読み込んだ後にほかのプログラムで書き換えられています。上書きしますか？";
    if (change == ArchiveChange::Removed)
        rest = u" は読み込んだ後に削除されたか、別の場所に移されています。保存して作り直しますか？";
    if (change == ArchiveChange::Unreadable)
        rest =
            u" を読めないため、読み込んだ後に書き換えられたかどうかを確かめられません。"
            u"上書きしますか？";
    return std::u16string(fileName) + std::u16string(rest);
}

// The question before the edits that are not saved would be dropped: Yes saves first and goes on
// only when the save succeeded, No goes on without saving, Cancel (and Escape) stays; Yes is the
// default.
inline constexpr std::u16string_view kUnsavedChangesTitle = u"未保存の変更";
inline constexpr std::u16string_view kUnsavedChangesBeforeExit =
    u"変更が保存されていません。保存してから終了しますか？";
inline constexpr std::u16string_view kUnsavedChangesBeforeOpening =
    u"変更が保存されていません。保存してから別のアーカイブを開きますか？";
// The question after the lines that a table file would change, before it is taken in as one
// step; without conflicts Yes takes it and No, the default, changes nothing.
inline constexpr std::u16string_view kTableImportTitle = u"表の取込";
inline std::u16string TableImportQuestion(std::u16string_view fileName) {
    return u"「" + std::u16string(fileName) + u"」を取り込んで、上のとおりに変えますか？";
}
// A patch with conflicts: Yes keeps the archive's values in them and applies the rest, No takes
// the patch's values there too, Cancel, the default, changes nothing.
inline std::u16string PatchConflictQuestion(std::u16string_view fileName, std::size_t conflicts) {
    return u"パッチ「" + std::u16string(fileName) + u"」の変更前と違う値の項目が " +
           DecimalText(conflicts) +
           u" 件あります（上の「アーカイブは」の行）。\n"
           u"はい: その項目はアーカイブの値を残し、ほかを当てます。\n"
           u"いいえ: その項目もパッチの値にします。\n"
           u"キャンセル: 何も変えません。";
}
// A .qdx file or an archive whose bytes are not what the editor reads.
inline constexpr std::u16string_view kInvalidInputFile = u"入力ファイルが不正です。";

// Why a file given as an archive is none, as the user who chose it is told.
inline constexpr std::u16string_view kNotLs11Archive = u"LS11 のアーカイブとして読めません。";
inline constexpr std::u16string_view kNoBlockInArchive =
    u"先頭のエントリのほかにブロックがありません。";
inline std::u16string NotAnArchiveMessage(std::u16string_view reason) {
    return std::u16string(reason) + u"武将列伝のアーカイブ (bfile.qdt) を指定してください。";
}
