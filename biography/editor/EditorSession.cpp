/*
 * Keeps one decoded archive, its selected line and the history of changes, and works without
 * touching disk or screen: files come in as bytes, and results go out as bytes or as notices for
 * the caller to show. An edit to a record is tried in place, measured against the room of its
 * block and put back if it overfills it; one that stands is pushed as a step. Undo and redo then
 * walk these steps in order. An empty notice means that there is nothing to tell.
 */
#include "biography/editor/EditorSession.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "biography/ArchiveBytes.h"
#include "biography/BlockLayout.h"
#include "biography/BlockRoom.h"
#include "biography/EditorMessages.h"
#include "biography/ExchangeFileName.h"
#include "biography/FailureNotice.h"
#include "biography/NameList.h"
#include "biography/ShownCarriageReturn.h"
#include "biography/UnstorableCharacter.h"
#include "biography/table/RecordTable.h"
#include "biography/table/TableApply.h"
#include "biography/table/TableFormat.h"
#include "biography/table/TableImport.h"
#include "common/BackupMessages.h"
#include "common/BlankText.h"
#include "common/Failure.h"
#include "common/FileMessages.h"
#include "common/MessageIcons.h"
#include "common/Utf16.h"

namespace {

const std::u16string kInputError(kInputErrorTitle);
const std::u16string kProcessError(kProcessErrorTitle);
const std::u16string kDone(kDoneTitle);

// The field of a record that the box shows.
RecordText RetRecord::*FieldOf(SessionBox box) {
    switch (box) {
        case SessionBox::Furigana:
            return &RetRecord::Furigana;
        case SessionBox::BirthYear:
            return &RetRecord::BirthYear;
        case SessionBox::Biography:
            break;
    }
    // Serves Biography, and gives the function a return value on every path out of the switch.
    return &RetRecord::Text;
}

Notice Refused(const std::optional<std::u16string>& refusal) {
    return refusal ? Notice{kInputError, *refusal, kIconExclamation} : Notice{};
}

// The part of after that differs from before, whole characters: a typed change is checked for
// characters that cannot be stored there alone, since the rest is stored already.
std::u16string_view ChangedPart(std::u16string_view before, std::u16string_view after) {
    const std::size_t most = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < most && before[prefix] == after[prefix]) ++prefix;
    // The suffix stops where the prefix ends. From "aa" to "aaa" the prefix takes 2, the suffix 0,
    // and the part is the last "a"; without the limit the suffix would count the same characters
    // again and the length 3 - 2 - 2 would wrap around.
    std::size_t suffix = 0;
    while (suffix < most - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    // A surrogate pair is not cut in two.
    if (prefix > 0 && IsHighSurrogate(after[prefix - 1])) --prefix;
    // Two different pairs may share their low half. Shortening the suffix by one brings the whole
    // changed character back into the part that is checked.
    if (suffix > 0 && IsLowSurrogate(after[after.size() - suffix])) --suffix;
    return after.substr(prefix, after.size() - prefix - suffix);
}

// The refusal of a change that leaves block (from 1) with room it does not have.
Notice BlockFull(std::size_t block, std::int64_t room) {
    // An overfull block has room below zero, so the negation is the excess: a room of -12 is told
    // as 12.
    return {kInputError, BlockFullMessage(block, -room), kIconExclamation};
}

// The refusal of a change from the blocks before to the blocks after that overfills a block
// (a block that a patch adds had all its room); none when every block can still be saved.
Notice OverfilledBlock(const std::vector<RetBlock>& before, const std::vector<RetBlock>& after) {
    for (std::size_t k = 0; k < after.size(); ++k) {
        const std::int64_t room = BlockRoom(after[k]);
        const std::int64_t roomBefore = k < before.size() ? BlockRoom(before[k]) : kLargestOffset;
        // Stops at the first block refused, so one notice names one block; index 0 is told as
        // block 1.
        if (OverfillsBlock(roomBefore, room)) return BlockFull(k + 1, room);
    }
    return {};
}

std::u16string StemOf(std::u16string_view fileName) {
    // The last dot counts: "a.b.qdt" gives "a.b". A name without a dot, or with its only dot in
    // front, is kept whole.
    const std::size_t dot = fileName.rfind(u'.');
    return std::u16string(dot == std::u16string_view::npos || dot == 0 ? fileName
                                                                       : fileName.substr(0, dot));
}

}  // namespace

// Decodes into a local archive first, so a file that cannot be opened leaves the session with the
// archive, selection and history it had.
Notice EditorSession::open(Bytes file, std::u16string_view fileName) {
    LoadedArchive archive;
    try {
        // Thrown inside the try so that an empty file is told through the same notice as one that
        // does not decode.
        if (file.empty()) throw Failure(FailureKind::FileAccess, EmptyFileMessage(fileName));
        archive = DecodeArchive(file);
    } catch (const std::exception& failure) {
        return NoticeOfUnopenedArchive(failure);
    }
    adopt(std::move(archive), std::move(file), fileName);
    return {};
}

// fileName must not be a view of the session's own fileName_: close() empties that before the view
// is read.
void EditorSession::adopt(LoadedArchive archive, Bytes original, std::u16string_view fileName) {
    close();
    original_ = std::move(original);
    fileName_ = fileName;
    archive_ = std::move(archive);
}

void EditorSession::close() {
    original_.clear();
    fileName_.clear();
    archive_ = {};
    // lastSought_ can stay as it is, since findInFields compares it only while lastFound_ is set.
    lastFound_.reset();
    backupKept_ = false;
    selected_ = 0;
    // -1 matches no box, so the next typing starts a step of its own.
    typingBox_ = -1;
    history_.clear();
}

int EditorSession::lineCount() const {
    return static_cast<int>(archive_.blocks.size()) * kSlotsPerBlock;
}

std::u16string EditorSession::line(int row) const {
    return FormatNameLine(row, record(row).Name.text());
}

// A row outside the list leaves the selection alone. A run of typing is not ended here; push()
// keeps the steps of different rows apart.
void EditorSession::select(int row) {
    if (row >= 0 && row < lineCount()) selected_ = row;
}

RetRecord& EditorSession::record(int row) {
    return RecordOfLine(archive_.blocks, row);
}

const RetRecord& EditorSession::record(int row) const {
    return RecordOfLine(archive_.blocks, row);
}

RecordText& EditorSession::field(SessionBox box) {
    return record(selected_).*FieldOf(box);
}

std::u16string EditorSession::boxText(SessionBox box) const {
    if (!isOpen()) return {};
    const std::u16string& text = (record(selected_).*FieldOf(box)).text();
    // type() turns this form back with StoreShownText before it compares or stores, so the two
    // conversions must stay a pair.
    return box == SessionBox::Biography ? ShowCarriageReturns(text) : text;
}

std::u16string EditorSession::name() const {
    return isOpen() ? record(selected_).Name.text() : std::u16string();
}

// Goes from the cheap tests to the change itself: convert, compare, check the characters, set the
// text, measure the block. Each early return leaves the record as it was and adds no step.
Notice EditorSession::type(SessionBox box, std::u16string_view shown) {
    if (!isOpen()) return {};
    std::u16string stored;
    if (box == SessionBox::Biography) stored = StoreShownText(shown);
    // text may be a view of stored, which is therefore a variable of its own that outlives it.
    const std::u16string_view text = box == SessionBox::Biography ? stored : shown;
    // A box filled with the record's own text (a record shown) changes nothing.
    if (field(box).text() == text) return {};
    if (const std::optional<std::u16string> refusal =
            UnstorableTextRefusal(ChangedPart(field(box).text(), text)))
        return Refused(refusal);
    // The old text and the old room are both taken before setText, for the way back and for the
    // comparison.
    RecordText before = field(box);
    const std::int64_t room = selectedBlockRoom();
    if (!field(box).setText(text)) return {};
    if (const Notice full = overfilled(room); !full.text.empty()) {
        field(box) = std::move(before);
        return full;
    }
    // Read before typingBox_ is set on the next line, or it would be true each time. The first
    // change in a box gives false and opens a step; the following ones give true and may join it.
    const bool continues = typingBox_ == static_cast<int>(box);
    typingBox_ = static_cast<int>(box);
    push(TypingStep{box, selected_, std::move(before), field(box), continues});
    return {};
}

Notice EditorSession::rename(std::u16string_view answer) {
    if (!isOpen() || IsBlank(answer) || answer == record(selected_).Name.text()) return {};
    // The whole name is checked, not just the changed part as in type().
    if (const std::optional<std::u16string> refusal = NameRefusal(answer)) return Refused(refusal);
    RetRecord before = record(selected_);
    const std::int64_t room = selectedBlockRoom();
    if (!record(selected_).Name.setText(answer)) return {};
    if (const Notice full = overfilled(room); !full.text.empty()) {
        record(selected_) = std::move(before);
        return full;
    }
    // typingBox_ may still name a box here, but later typing cannot join this step: push() joins
    // typing only to a typing step.
    push(RecordStep{selected_, std::move(before), record(selected_)});
    return {};
}

int EditorSession::search(std::u16string_view text, bool forward) const {
    if (!isOpen()) return -1;
    // The return type is spelled out so that the name goes out by reference; a deduced one would
    // copy the string for each row looked at.
    const auto nameOf = [this](int row) -> const std::u16string& {
        return record(row).Name.text();
    };
    return forward ? FindNextName(lineCount(), selected_, text, nameOf)
                   : FindPreviousName(lineCount(), selected_, text, nameOf);
}

std::optional<FieldPlace> EditorSession::findInFields(std::u16string_view text, bool forward) {
    if (!isOpen()) return std::nullopt;
    // Goes on from the last find only while its row is still selected and the same text is sought;
    // otherwise the search starts at the Name field of the selected row.
    const bool goesOn = lastFound_ && lastFound_->row == selected_ && lastSought_ == text;
    const FieldPlace from = goesOn ? *lastFound_ : FieldPlace{selected_, SearchField::Name, -1, 0};
    // When nothing is found this becomes empty: the selection stays, and the next search starts
    // afresh.
    lastFound_ = FindInFields(archive_.blocks, text, from, forward);
    lastSought_ = text;
    if (lastFound_) selected_ = lastFound_->row;
    breakTyping();
    return lastFound_;
}

std::int64_t EditorSession::selectedBlockRoom() const {
    return isOpen()
               ? BlockRoom(archive_.blocks[static_cast<std::size_t>(selected_ / kSlotsPerBlock)])
               : kLargestOffset;
}

std::u16string EditorSession::textFrameCaption() const {
    return TextFrameCaption(selectedBlockRoom());
}

// To be called after the change, with the room measured before it; the selection must not move in
// between, since both measurements go by the selected block.
Notice EditorSession::overfilled(std::int64_t roomBefore) const {
    const std::int64_t room = selectedBlockRoom();
    if (!OverfillsBlock(roomBefore, room)) return {};
    return BlockFull(static_cast<std::size_t>(selected_ / kSlotsPerBlock) + 1, room);
}

Notice EditorSession::registerBlock() {
    if (!isOpen()) return {};
    if (lineCount() >= kMostLinesToRegister)
        return {kProcessError, std::u16string(kCannotRegisterMore), kIconExclamation};
    appendBlock(NewRegisteredBlock());
    // The step carries an empty block because the registered one is in the archive; an undo moves
    // it from there into the step.
    push(BlockStep{true, {}});
    return {};
}

Notice EditorSession::removeBlock() {
    if (!isOpen()) return {};
    if (lineCount() <= kFewestLinesToDelete)
        return {kProcessError, std::u16string(kCannotDeleteMore), kIconExclamation};
    // The block is removed while the step is being built, and the step then owns it, so that an
    // undo can put it back with its contents.
    push(BlockStep{false, removeLastBlock()});
    return {};
}

void EditorSession::appendBlock(RetBlock block) {
    archive_.blocks.push_back(std::move(block));
    selected_ = lineCount() - 1;
}

RetBlock EditorSession::removeLastBlock() {
    // Needs at least one block, since back() of an empty vector is undefined.
    RetBlock last = std::move(archive_.blocks.back());
    archive_.blocks.pop_back();
    selected_ = lineCount() - 1;
    return last;
}

// Gives the history its two rules for merging. Typing on in the same box of the same row becomes
// one step, and a registration followed at once by a removal cancels out.
void EditorSession::push(Step step) {
    auto joins = [](Step& previous, Step& next) {
        if (auto* typing = std::get_if<TypingStep>(&previous)) {
            auto* more = std::get_if<TypingStep>(&next);
            if (!more || more->box != typing->box || more->row != typing->row || !more->continues)
                return false;
            // Only the end moves on, while the beginning stays that of the first change: typing
            // "a", "ab", "abc" into an empty box leaves one step from "" to "abc", undone at once.
            typing->after = std::move(more->after);
            return true;
        }
        // Removing the block just registered takes both away: the archive is as before.
        const auto* registered = std::get_if<BlockStep>(&previous);
        const auto* removed = std::get_if<BlockStep>(&next);
        // The other order does not join: a block registered after a removal is a new one, not the
        // one removed, so both steps are needed.
        return registered && removed && registered->registered && !removed->registered;
    };
    auto ends = [](const Step& joined) {
        const auto* typing = std::get_if<TypingStep>(&joined);
        // Typing that has come back to its first text leaves nothing to undo, and the history
        // drops the step. A joined step of another kind is the block pair, which has cancelled
        // out.
        return !typing || typing->after == typing->before;
    };
    history_.push(std::move(step), joins, ends);
}

// Typing and record steps hold both states and copy one in. Block and table steps hold just the
// state that the archive is not in and trade it at each walk, so a step must be walked back and
// forth in turn, never twice the same way.
void EditorSession::walk(Step& step, bool forward) {
    // Typing after an undo or redo must not join a step made before it.
    typingBox_ = -1;
    std::visit(
        [&](auto& change) {
            using Change = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<Change, TypingStep>) {
                record(change.row).*FieldOf(change.box) = forward ? change.after : change.before;
                selected_ = change.row;
            } else if constexpr (std::is_same_v<Change, RecordStep>) {
                record(change.row) = forward ? change.after : change.before;
                selected_ = change.row;
            } else if constexpr (std::is_same_v<Change, BlockStep>) {
                // Equal when a registration is redone or a removal undone: both add the block. The
                // other two cases take it away.
                if (change.registered == forward) {
                    appendBlock(std::move(change.block));
                } else {
                    // Kept in the step, so that the next walk can add this same block again.
                    change.block = removeLastBlock();
                }
            } else {
                // A patch may change the number of blocks.
                std::swap(archive_.blocks, change.other);
                selected_ = std::min(selected_, lineCount() - 1);
            }
        },
        step);
}

bool EditorSession::undo() {
    // The history has already stepped back when walk() runs. The pointer leads into its list of
    // steps, which is good here because walk() pushes nothing.
    Step* step = history_.undo();
    if (step) walk(*step, false);
    return step != nullptr;
}

bool EditorSession::redo() {
    Step* step = history_.redo();
    if (step) walk(*step, true);
    return step != nullptr;
}

FileOut EditorSession::exportRecord() const {
    if (!isOpen()) return {};
    const RetRecord& selected = record(selected_);
    std::int32_t textStart = 0;
    return {ExportFileName(selected.Name.text()),
            Fnc_PutRetData(selected, textStart),
            {kDone, std::u16string(kRecordExported), kIconInformation}};
}

Notice EditorSession::importRecord(const Bytes& file) {
    if (!isOpen()) return {};
    RetRecord imported;
    try {
        // Read into a record of its own, so a malformed file is refused before the selected record
        // is touched.
        imported = Fnc_ReadRetData(file, 0);
    } catch (const std::exception&) {
        return {kInputError, std::u16string(kInvalidInputFile), kIconCritical};
    }
    RetRecord before = record(selected_);
    const std::int64_t room = selectedBlockRoom();
    record(selected_) = std::move(imported);
    if (const Notice full = overfilled(room); !full.text.empty()) {
        record(selected_) = std::move(before);
        return full;
    }
    // Importing a record equal to the selected one adds no step, yet is told as done all the same.
    if (!(record(selected_) == before))
        push(RecordStep{selected_, std::move(before), record(selected_)});
    return {kDone, std::u16string(kRecordImported), kIconInformation};
}

FileOut EditorSession::exportTable(std::u16string_view format) const {
    // The table takes the archive's name: "bfile.qdt" exported as "csv" becomes "bfile.csv". The
    // format is then read back from that name, and an unknown one gives an empty result.
    const std::u16string fileName = StemOf(fileName_) + u"." + std::u16string(format);
    const std::optional<TableFormat> written = TableFormatOfPath(fileName);
    if (!isOpen() || !written) return {};
    const std::string table = ExportRecordTable(archive_.blocks, *written);
    return {fileName,
            Bytes(table.begin(), table.end()),
            {kDone, DescribeTableExport(archive_.blocks.size() * kSlotsPerBlock, fileName),
             kIconInformation}};
}

Notice EditorSession::importTable(const Bytes& file, std::u16string_view fileName) {
    // Without a preview there is nobody to settle conflicts, so a patch that has some is refused.
    return applyTable(file, fileName, PatchConflicts::Refuse);
}

namespace {

std::string_view CharsOf(const Bytes& file) {
    // A view of the caller's bytes, not a copy: file must outlive it.
    return {reinterpret_cast<const char*>(file.data()), file.size()};
}

Notice RefusedTable(const std::vector<InputRefused>& refusals) {
    std::u16string text;
    for (const std::u16string& message : RefusalMessages(refusals)) text += message + u"\n";
    return {kInputError, text, kIconExclamation};
}

}  // namespace

TablePreview EditorSession::previewTable(const Bytes& file, std::u16string_view fileName) const {
    if (!isOpen()) return {};
    const std::optional<TableFormat> format = ReadTableFormatOfPath(fileName);
    TablePreview preview;
    if (!format) {
        preview.refused = {kInputError, UnknownTableFormatMessage(fileName, TableUse::Read),
                           kIconExclamation};
        return preview;
    }
    // The table is applied to a copy, which gives the true outcome to measure and describe while
    // the archive stays as it is. Conflicts are gathered here, not settled; the answer to the
    // question goes to applyTable.
    std::vector<RetBlock> blocks = archive_.blocks;
    const TableApplication application =
        ApplyTableFile(CharsOf(file), *format, blocks, PatchConflicts::Refuse);
    if (!application.refusals().empty()) {
        preview.refused = RefusedTable(application.refusals());
        return preview;
    }
    if (Notice full = OverfilledBlock(archive_.blocks, blocks); full.shows()) {
        preview.refused = std::move(full);
        return preview;
    }
    // The archive as opened is decoded again from its bytes, since archive_ holds the edits made
    // after that.
    preview.lines = PreviewLines(application, *format, DecodeArchive(original_).blocks);
    preview.conflicts = application.patched.conflicts.size();
    // No lines means no question, which the caller takes as leave to go ahead without asking.
    if (preview.lines.empty()) return preview;
    std::u16string text;
    for (const std::u16string& line : preview.lines) text += line + u"\n";
    text += u"\n";
    text += preview.conflicts ? PatchConflictQuestion(fileName, preview.conflicts)
                              : TableImportQuestion(fileName);
    preview.question = {std::u16string(kTableImportTitle), std::move(text), kIconExclamation};
    return preview;
}

Notice EditorSession::applyTable(const Bytes& file, std::u16string_view fileName,
                                 PatchConflicts choice) {
    if (!isOpen()) return {};
    const std::optional<TableFormat> format = ReadTableFormatOfPath(fileName);
    if (!format)
        return {kInputError, UnknownTableFormatMessage(fileName, TableUse::Read), kIconExclamation};
    // Unlike the preview, this works on the archive itself; the copy is the way back when a block
    // overfills, and later what an undo restores.
    std::vector<RetBlock> before = archive_.blocks;
    const TableApplication application =
        ApplyTableFile(CharsOf(file), *format, archive_.blocks, choice);
    // Neither this return nor the one for conflicts puts the blocks back, so both count on
    // ApplyTableFile to have left them alone.
    if (!application.refusals().empty()) return RefusedTable(application.refusals());
    if (application.stoppedByConflicts()) {
        std::u16string text;
        for (const PatchConflict& conflict : application.patched.conflicts)
            text += DescribeConflict(conflict, *format) + u"\n";
        return {kInputError, text + DescribeConflicts(application.patched.conflicts.size()),
                kIconExclamation};
    }
    // Measured again although the preview did so: the choice made about conflicts can lead to
    // other texts than those measured there.
    if (const Notice full = OverfilledBlock(before, archive_.blocks); !full.text.empty()) {
        archive_.blocks = std::move(before);
        return full;
    }
    if (application.changed()) {
        // The step takes all the blocks from before; walk() swaps them with the archive's, so the
        // new ones need no copy here.
        push(TableStep{std::move(before)});
        selected_ = std::min(selected_, lineCount() - 1);
    }
    return {kDone,
            application.patch ? DescribePatchTaken(application.patched)
                              : DescribeTableApplied(application.table.summary, *format),
            kIconInformation};
}

// Gives the bytes to write and changes nothing: the history becomes clean through markSaved(),
// which the caller owes once the file is written.
FileOut EditorSession::save() {
    if (!isOpen()) return {};
    try {
        return {fileName_, EncodeArchive(archive_), {}};
    } catch (const BlockTooLong& tooLong) {
        // No name and no bytes, just the notice: the caller must look at it before writing. Other
        // exceptions pass through to the caller.
        return {{}, {}, tooLongRefusal(tooLong)};
    }
}

// Takes the failure by value because it adds to it the record of the too long block that has grown
// most since the archive was opened.
Notice EditorSession::tooLongRefusal(BlockTooLong tooLong) const {
    try {
        tooLong.setMostGrown(
            MostGrownRecord(archive_.blocks, DecodeArchive(original_).blocks, tooLong.block()));
    } catch (const std::exception&) {
        // Without the archive as opened the refusal names no record.
    }
    return NoticeOfFailure(tooLong);
}

Notice EditorSession::markSaved() {
    // Marks the present place in the history, so undoing past it makes the archive count as
    // changed and redoing back makes it clean again.
    history_.setClean();
    return {kDone, std::u16string(kSaveDone), kIconInformation};
}

Notice EditorSession::overwriteQuestion(ArchiveChange change) const {
    return {std::u16string(kOverwriteQuestionTitle), OverwriteQuestionText(change, fileName_),
            kIconExclamation};
}

Notice EditorSession::unsavedQuestion(Leaving leaving) const {
    // The empty notice tells the caller that it may leave without asking.
    if (!modified()) return {};
    return {std::u16string(kUnsavedChangesTitle),
            std::u16string(leaving == Leaving::Exit ? kUnsavedChangesBeforeExit
                                                    : kUnsavedChangesBeforeOpening),
            kIconExclamation};
}

// The .bak is due until backupKept_ is set, and close() clears that, so each archive opened gets
// its own. The .orig is due only while there is none, so an existing one is not replaced.
std::vector<std::u16string> EditorSession::backupsDue(bool origThere) const {
    std::vector<std::u16string> due;
    if (!isOpen()) return due;
    if (!backupKept_) due.push_back(fileName_ + u".bak");
    if (!origThere) due.push_back(fileName_ + u".orig");
    return due;
}

Notice EditorSession::savedInPlace(const std::vector<std::u16string>& backups,
                                   BackupPlace place) const {
    std::u16string text =
        std::u16string(kSaveDone) + u"\r\n「" + fileName_ + u"」を上書きしました。";
    if (!backups.empty()) {
        text += place == BackupPlace::BesideArchive
                    ? u"\r\n同じフォルダーにバックアップを残しました: "
                    : u"\r\n保存ダイアログで選んだ場所にバックアップを残しました: ";
        // The separator goes before each name but the first: two backups read 「a.bak」、「a.orig」.
        for (std::size_t k = 0; k < backups.size(); ++k)
            text += (k ? u"、「" : u"「") + backups[k] + u"」";
    }
    return {kDone, text, kIconInformation};
}

// The text promises that the mark of unsaved changes stays, so markSaved() must not go with this
// notice.
Notice EditorSession::savedAsDownload() const {
    return {kDone,
            u"「" + std::u16string(kArchiveFileName) +
                u"」をダウンロードしました。ゲームのフォルダーにある " +
                std::u16string(kArchiveFileName) +
                u" を、このファイルで置き換えてください (ブラウザーが名前に (1) などを付けたと"
                u"きは、" +
                std::u16string(kArchiveFileName) +
                u" に直してください)。\r\nゲームのファイルはまだ書き換えていないため、変更の印 "
                u"(*) は残ります。",
            kIconInformation};
}

// Says that nothing has been saved, so it fits only a refusal that comes before the first write.
Notice EditorSession::writeRefused() const {
    return {kProcessError,
            u"「" + fileName_ +
                u"」への書き込みが許可されなかったため、何も保存していません。変更はそのまま"
                u"残っています。\r\nもう一度「保存」を押して書き込みを許可するか、「フォルダー"
                u"を開く」でゲームのフォルダーを開いてください。",
            kIconExclamation};
}

Notice EditorSession::backupRefused(std::u16string_view backupName) const {
    return {kProcessError,
            u"バックアップ「" + std::u16string(backupName) + u"」を書き込めませんでした。\r\n" +
                std::u16string(kNothingSavedWithoutBackup),
            kIconExclamation};
}

// Uses nothing of the session's state, so it can be given while no archive is open.
Notice EditorSession::noArchiveInFolder(std::u16string_view folderName) {
    return {kInputError,
            u"フォルダー「" + std::u16string(folderName) + u"」に " +
                std::u16string(kArchiveFileName) +
                u" がありません。ゲームのフォルダーを選んでく"
                u"ださい。",
            kIconExclamation};
}

// Unlike writeRefused(), it makes no promise about what the file holds now, since a write may fail
// midway.
Notice EditorSession::writeFailed(std::u16string_view fileName) const {
    return {kProcessError,
            u"「" + std::u16string(fileName) +
                u"」に書き込めませんでした。保存し直すか、別の場所に保存してください。",
            kIconCritical};
}
