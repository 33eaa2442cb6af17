// The editor session as the page's script sees it: Module.EditorSession, whose methods take and
// give JavaScript strings, numbers and Uint8Array, and plain objects for notices and files.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <optional>
#include <string>

#include "biography/EditorMessages.h"
#include "biography/editor/EditorSession.h"
#include "biography/editor/TableImportAnswer.h"
#include "biography/table/TableFormat.h"
#include "common/EscapedText.h"

using emscripten::val;

namespace {

// The bytes are copied into the module's memory, so the script may change or drop its array once
// the call is over.
Bytes BytesOf(const val& array) {
    return emscripten::convertJSArrayToNumberVector<std::uint8_t>(array);
}

// A copy of the bytes that the script keeps after the session has moved on.
val ArrayOf(const Bytes& bytes) {
    // The view only points into the module's memory and stops being valid when the vector goes
    // away or that memory grows; slice gives the script an array of its own.
    return val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<val>("slice");
}

val ObjectOf(const Notice& notice) {
    val object = val::object();
    object.set("title", notice.title);
    object.set("text", EscapeControlCharactersKeepingLineBreaks(notice.text));
    object.set("icon", notice.icon);
    return object;
}

val ObjectOf(const FileOut& file) {
    val object = val::object();
    object.set("fileName", file.fileName);
    // No bytes become null, which tells the script that there is no file to write. A save refused
    // because a block is too long arrives this way, with only the notice to show.
    object.set("bytes", file.bytes.empty() ? val::null() : ArrayOf(file.bytes));
    object.set("notice", ObjectOf(file.notice));
    return object;
}

// The script sends a plain number, and a cast alone would let through values that name no box.
// Clamping draws them in: -1 becomes 0 and 7 becomes 2.
SessionBox BoxOf(int box) {
    return static_cast<SessionBox>(std::clamp(box, 0, 2));
}

// This wrapper and those after it turn the script's values into the session's types and its
// notices and files into objects. Text parameters are std::u16string because embind converts that
// type but not std::u16string_view.
val Open(EditorSession& session, const val& bytes, const std::u16string& fileName) {
    return ObjectOf(session.open(BytesOf(bytes), fileName));
}

std::u16string BoxText(const EditorSession& session, int box) {
    return session.boxText(BoxOf(box));
}

val Type(EditorSession& session, int box, const std::u16string& text) {
    return ObjectOf(session.type(BoxOf(box), text));
}

val Rename(EditorSession& session, const std::u16string& answer) {
    return ObjectOf(session.rename(answer));
}

int Search(const EditorSession& session, const std::u16string& text, bool forward) {
    return session.search(text, forward);
}

// The place found, {row, field, start, length} with field 0 for the name, 1 the reading, 2 the
// birth year and 3 the biography, start and length in the box's text; null when none holds text.
val FindInEveryField(EditorSession& session, const std::u16string& text, bool forward) {
    const std::optional<FieldPlace> place = session.findInFields(text, forward);
    if (!place) return val::null();
    val object = val::object();
    object.set("row", place->row);
    object.set("field", static_cast<int>(place->field));
    object.set("start", static_cast<double>(place->start));
    object.set("length", static_cast<double>(place->length));
    return object;
}

val RegisterBlock(EditorSession& session) {
    return ObjectOf(session.registerBlock());
}

val RemoveBlock(EditorSession& session) {
    return ObjectOf(session.removeBlock());
}

val ExportRecord(const EditorSession& session) {
    return ObjectOf(session.exportRecord());
}

val ImportRecord(EditorSession& session, const val& bytes) {
    return ObjectOf(session.importRecord(BytesOf(bytes)));
}

// The format is a file ending without its dot, such as "csv". One that the session does not know
// comes back with null bytes.
val ExportTable(const EditorSession& session, const std::u16string& format) {
    return ObjectOf(session.exportTable(format));
}

// question: the lines a table file would change and whether to take it in, no text when it
// changes nothing; conflicts: how many of them are a patch's conflicts; refused: why the file is
// refused.
val PreviewTable(const EditorSession& session, const val& bytes, const std::u16string& fileName) {
    const TablePreview preview = session.previewTable(BytesOf(bytes), fileName);
    val object = val::object();
    object.set("conflicts", static_cast<double>(preview.conflicts));
    object.set("question", ObjectOf(preview.question));
    object.set("refused", ObjectOf(preview.refused));
    return object;
}

// Applies the table after the answer to its preview's question ("yes", "no", anything else
// Cancel; "yes" where nothing was asked) for the conflicts the preview counted; no notice when
// the answer changes nothing.
val ApplyTable(EditorSession& session, const val& bytes, const std::u16string& fileName,
               double conflicts, const std::string& answer) {
    const std::optional<PatchConflicts> choice =
        TableImportChoice(static_cast<std::size_t>(conflicts), answer == "yes"  ? Answer::Yes
                                                               : answer == "no" ? Answer::No
                                                                                : Answer::Cancel);
    if (!choice) return ObjectOf(Notice{});
    return ObjectOf(session.applyTable(BytesOf(bytes), fileName, *choice));
}

val Save(EditorSession& session) {
    return ObjectOf(session.save());
}

// Save only hands out bytes, and the session cannot see what becomes of them, so the script calls
// this once its own write has succeeded.
val MarkSaved(EditorSession& session) {
    return ObjectOf(session.markSaved());
}

// The change as the page names it: "rewritten", "removed" or "unreadable".
val OverwriteQuestion(const EditorSession& session, const std::string& change) {
    const ArchiveChange of = change == "removed"      ? ArchiveChange::Removed
                             : change == "unreadable" ? ArchiveChange::Unreadable
                                                      : ArchiveChange::Rewritten;
    return ObjectOf(session.overwriteQuestion(of));
}

// What would drop the edits: "exit" or "open".
val UnsavedQuestion(const EditorSession& session, const std::string& leaving) {
    return ObjectOf(
        session.unsavedQuestion(leaving == "exit" ? Leaving::Exit : Leaving::OpenAnother));
}

val BackupsDue(const EditorSession& session, bool origThere) {
    val names = val::array();
    for (const std::u16string& name : session.backupsDue(origThere)) names.call<void>("push", name);
    return names;
}

// backups: the names of the copies written; beside: whether they lie beside the archive, in the
// folder the user opened, rather than where a save dialog put them.
val SavedInPlace(const EditorSession& session, const val& backups, bool beside) {
    return ObjectOf(
        session.savedInPlace(emscripten::vecFromJSArray<std::u16string>(backups),
                             beside ? BackupPlace::BesideArchive : BackupPlace::Chosen));
}

val SavedAsDownload(const EditorSession& session) {
    return ObjectOf(session.savedAsDownload());
}

val WriteRefused(const EditorSession& session) {
    return ObjectOf(session.writeRefused());
}

val BackupRefused(const EditorSession& session, const std::u16string& backupName) {
    return ObjectOf(session.backupRefused(backupName));
}

val NoArchiveInFolder(const std::u16string& folderName) {
    return ObjectOf(EditorSession::noArchiveInFolder(folderName));
}

std::u16string ArchiveFileName() {
    return std::u16string(kArchiveFileName);
}

val WriteFailed(const EditorSession& session, const std::u16string& fileName) {
    return ObjectOf(session.writeFailed(fileName));
}

// Goes through ArrayOf directly, so having no bytes gives an empty array here and not null.
val OriginalBytes(const EditorSession& session) {
    return ArrayOf(session.originalBytes());
}

// Whether a file of that name is a table that 取込 reads.
bool IsTableName(const std::u16string& name) {
    return ReadTableFormatOfPath(name).has_value();
}

}  // namespace

EMSCRIPTEN_BINDINGS(torva_editor_session) {
    emscripten::function("isTableName", &IsTableName);
    emscripten::function("archiveFileName", &ArchiveFileName);
    emscripten::function("noArchiveInFolder", &NoArchiveInFolder);
    emscripten::class_<EditorSession>("EditorSession")
        .constructor<>()
        .function("open", &Open)
        .function("close", &EditorSession::close)
        .function("isOpen", &EditorSession::isOpen)
        .function("lineCount", &EditorSession::lineCount)
        .function("line", &EditorSession::line)
        .function("selected", &EditorSession::selected)
        .function("select", &EditorSession::select)
        .function("boxText", &BoxText)
        .function("name", &EditorSession::name)
        .function("type", &Type)
        .function("breakTyping", &EditorSession::breakTyping)
        .function("rename", &Rename)
        .function("search", &Search)
        .function("findInFields", &FindInEveryField)
        .function("textFrameCaption", &EditorSession::textFrameCaption)
        .function("registerBlock", &RegisterBlock)
        .function("removeBlock", &RemoveBlock)
        .function("undo", &EditorSession::undo)
        .function("redo", &EditorSession::redo)
        .function("modified", &EditorSession::modified)
        .function("exportQdx", &ExportRecord)
        .function("importQdx", &ImportRecord)
        .function("exportTable", &ExportTable)
        .function("previewTable", &PreviewTable)
        .function("applyTable", &ApplyTable)
        .function("save", &Save)
        .function("markSaved", &MarkSaved)
        .function("overwriteQuestion", &OverwriteQuestion)
        .function("unsavedQuestion", &UnsavedQuestion)
        .function("backupsDue", &BackupsDue)
        .function("backupsKept", &EditorSession::backupsKept)
        .function("savedInPlace", &SavedInPlace)
        .function("savedAsDownload", &SavedAsDownload)
        .function("writeRefused", &WriteRefused)
        .function("backupRefused", &BackupRefused)
        .function("writeFailed", &WriteFailed)
        .function("originalBytes", &OriginalBytes);
}
