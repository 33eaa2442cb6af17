#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "biography/ArchiveBytes.h"
#include "biography/BlockLayout.h"
#include "biography/EditorMessages.h"
#include "biography/FieldSearch.h"
#include "biography/editor/EditHistory.h"
#include "biography/table/TablePatch.h"
#include "common/Bytes.h"
#include "common/Notice.h"

// A file for the user to keep: its name and bytes, and what to tell once it is handed over.
struct FileOut {
    std::u16string fileName;
    Bytes bytes;
    Notice notice;
};

// What a table import shows before it is made: a line per change (and per conflict of a patch),
// or, for a file that is refused, no lines and the notice why.
struct TablePreview {
    std::vector<std::u16string> lines;
    Notice refused;
    // The conflicts of a patch, the last lines.
    std::size_t conflicts = 0;
    // The lines and whether to take the table in: without conflicts Yes or No, No the default;
    // with conflicts Yes (keep the archive's values there), No (take the patch's) or Cancel,
    // Cancel the default. No text when the table changes nothing.
    Notice question;
};

// What would drop the edits that are not saved: 終了, or opening another archive over them.
enum class Leaving { Exit, OpenAnother };

// Where a save in place kept its backups: beside the archive, in the folder the user opened, or
// where the user chose in a save dialog.
enum class BackupPlace { BesideArchive, Chosen };

// The boxes of the selected record, numbered as the page numbers them.
enum class SessionBox { Furigana = 0, BirthYear = 1, Biography = 2 };

// The editor: one archive opened from its bytes, the selected record, the history of changes and
// the modified mark, with the editor's rules and messages. Every face (the window, the page)
// shows what it gives and hands it every action; no face changes the archive itself. Everything
// that refuses tells why in a Notice and leaves the archive as it was.
class EditorSession {
public:
    // Opens the bytes of an archive named fileName: the list, line 0 selected, nothing to undo, no
    // modified mark. A file that is no archive keeps the archive open before (if any) as it was.
    Notice open(Bytes file, std::u16string_view fileName);
    // The same for an archive that a face has read and decoded with its own steps and words;
    // original is the file's bytes as read.
    void adopt(LoadedArchive archive, Bytes original, std::u16string_view fileName);
    void close();
    bool isOpen() const { return !archive_.blocks.empty(); }
    // The open archive, for a face whose own names refer to its head entry and blocks; a face
    // changes it only through the functions below.
    LoadedArchive& archive() { return archive_; }
    const LoadedArchive& archive() const { return archive_; }

    int lineCount() const;
    std::u16string line(int row) const;

    int selected() const { return selected_; }
    void select(int row);
    // The selected record's field as its box shows it (in the biography a stored CR is ␍).
    std::u16string boxText(SessionBox box) const;
    std::u16string name() const;

    // The box's whole text after the user changed it. A text with a character code page 932
    // cannot store is refused (「X」は保存できない文字です。) and the field stays as it was. Typing
    // that goes on in the same box joins one step of the history until breakTyping().
    Notice type(SessionBox box, std::u16string_view shown);
    // The caret moved or the box was left: the next change of a box is a step of its own.
    void breakTyping() { typingBox_ = -1; }

    // The answer of the rename box. Blank or unchanged changes nothing; a control character or a
    // character that cannot be stored is refused, for the box to be offered again.
    Notice rename(std::u16string_view answer);
    // The next line after the selected one (or, not forward, the one before it) whose name holds
    // text, wrapping; -1 when none does.
    int search(std::u16string_view text, bool forward = true) const;
    // The next (or previous) place in any field of any record that holds text, as search folds
    // it: after the place found last while the same text is sought on the same record, else from
    // the selected record's start. Selects its record; nullopt, and the selection stays, when no
    // field holds it.
    std::optional<FieldPlace> findInFields(std::u16string_view text, bool forward);

    // How many bytes the selected record's block may still grow by (BlockRoom). Every change of
    // a record (typing, a rename, a .qdx or a table taken in) that would leave its block with
    // less than none is refused, the record as it was, with the block and how many bytes too
    // many (BlockFullMessage).
    std::int64_t selectedBlockRoom() const;
    // The caption of the biography's frame, with the room left when it is little.
    std::u16string textFrameCaption() const;

    // 登録 and 削除: a block of 50 at the end, within the window's limits.
    Notice registerBlock();
    Notice removeBlock();

    // Undo and redo select and show the record they change; false when there is nothing to walk.
    bool undo();
    bool redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    bool modified() const { return isOpen() && !history_.clean(); }

    // 出力 and 取込 of the selected record as a .qdx file.
    FileOut exportRecord() const;
    Notice importRecord(const Bytes& file);

    // The whole archive as a table ("csv", "tsv" or "json"), and a table file taken back without
    // a preview: applyTable with a patch's conflicts refused.
    FileOut exportTable(std::u16string_view format) const;
    Notice importTable(const Bytes& file, std::u16string_view fileName);
    // The lines a table file shows before it is imported (PreviewLines): every change, marked
    // where it turns back or overwrites an edit made since the archive was opened, and a patch's
    // conflicts. Nothing changes.
    TablePreview previewTable(const Bytes& file, std::u16string_view fileName) const;
    // Imports a table file as one step, a table of whole records as importTable does and a patch
    // by the three-way merge, its conflicts as choice says: under PatchConflicts::Refuse a patch
    // with conflicts changes nothing and its notice lists them.
    Notice applyTable(const Bytes& file, std::u16string_view fileName, PatchConflicts choice);

    // 保存: the archive's bytes as the editor saves them, or, when it cannot be saved, no bytes and
    // the notice why. markSaved() once the bytes are written gives the notice of completion.
    FileOut save();
    Notice markSaved();
    // The question (Yes or No, No the default) before a save over the file, when it is no longer
    // the file opened or last saved.
    Notice overwriteQuestion(ArchiveChange change) const;
    // The question (Yes, No or Cancel, Yes the default) before leaving would drop edits that are
    // not saved; no text when there are none.
    Notice unsavedQuestion(Leaving leaving) const;

    // A save in place first keeps copies of the file it replaces: NAME.bak once for each opening
    // of the archive, NAME.orig only where there is none: origThere, which is true also where
    // the editor cannot look, so that an .orig is never written over. The names due, .bak first.
    std::vector<std::u16string> backupsDue(bool origThere) const;
    // The copies due were written: the later saves of this opening keep the .bak as it is.
    void backupsKept() { backupKept_ = true; }

    // What a save ended in, each saying what became of the file. Written in place, with the
    // backups kept (their names as written) and where.
    Notice savedInPlace(const std::vector<std::u16string>& backups, BackupPlace place) const;
    // Handed to the browser as a download of kArchiveFileName, which must replace the game's
    // file; the edits stay marked as not saved, since the game's file is not written.
    Notice savedAsDownload() const;
    // The browser did not let the page write the file: nothing was written.
    Notice writeRefused() const;
    // The backup named could not be kept, so nothing was written.
    Notice backupRefused(std::u16string_view backupName) const;
    // A folder opened as the game's has no kArchiveFileName in it.
    static Notice noArchiveInFolder(std::u16string_view folderName);
    // The refusal of a save whose block is too long, naming the record of the block that grew
    // most since the archive was opened.
    Notice tooLongRefusal(BlockTooLong tooLong) const;
    // The notice of a save whose bytes could not be written to the file.
    Notice writeFailed(std::u16string_view fileName) const;
    // The archive's bytes as they were opened.
    const Bytes& originalBytes() const { return original_; }

private:
    struct TypingStep {
        SessionBox box;
        int row;
        RecordText before;
        RecordText after;
        bool continues;
    };
    struct RecordStep {
        int row;
        RetRecord before;
        RetRecord after;
    };
    struct BlockStep {
        bool registered;  // else removed, with the block kept in block
        RetBlock block;
    };
    // The blocks that walking the step swaps with the archive's: before the import while it is
    // done, after it while it is undone.
    struct TableStep {
        std::vector<RetBlock> other;
    };
    using Step = std::variant<TypingStep, RecordStep, BlockStep, TableStep>;

    RetRecord& record(int row);
    const RetRecord& record(int row) const;
    RecordText& field(SessionBox box);
    void push(Step step);
    void walk(Step& step, bool forward);
    void appendBlock(RetBlock block);
    RetBlock removeLastBlock();
    // The refusal of the change just made to the selected record when it overfills its block,
    // which had roomBefore; none when the block can still be saved.
    Notice overfilled(std::int64_t roomBefore) const;

    Bytes original_;
    std::u16string fileName_;
    LoadedArchive archive_;
    int selected_ = 0;
    int typingBox_ = -1;
    std::optional<FieldPlace> lastFound_;
    std::u16string lastSought_;
    bool backupKept_ = false;
    EditHistory<Step> history_;
};
