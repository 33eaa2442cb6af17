#pragma once

#include <exception>
#include <string>
#include <string_view>

// A failure raised by an operation. It travels up the callers until a procedure in catch mode
// handles it; no procedure returns an error code. What reaches a handler is a Failure, a
// std::bad_alloc (described as "メモリが不足しています。"), FailureReported or InputRefused
// (below).
//
// Catch mode: the procedure handles every failure raised in it or below it.
//   Main                      the unexpected-error report without a name line; ends at once.
//   Sub_ReadBfile (and LoadArchiveFrom)
//                             the report named by gProcName; the archive state is emptied; ends
//                             at once.
//   Sub_ReadData              while the blocks are parsed: "入力ファイルが不正です。" (16,
//                             "入力エラー"; loaded by LoadArchiveFrom, a second line names the
//                             block and record), state emptied, ends at once. An allocation
//                             failure is set apart: it is no fault of the file, so it gets the
//                             unexpected-error report named by gProcName instead.
//   GSub_SaveBfile (and SaveArchiveTo)
//                             the report named by gProcName, then false; bfile.qdt and every edit
//                             are kept. FailureReported gives false without a second report;
//                             ChangedBeforeSave (SaveOnlyIfUnchanged) is raised on.
//   SaveArchiveOfRun          an archive that cannot be replaced: the report named by gProcName;
//                             a backup that cannot be written: its description naming it (16,
//                             "処理エラー"); then false; nothing is saved, every edit is kept.
//                             ChangedBeforeSave: the question before a save over a rewritten
//                             archive is asked again.
//   GSub_ImportDetail         "入力ファイルが不正です。" (16, "入力エラー") for every failure, an
//                             allocation failure too; false, the record unchanged, the editor
//                             goes on.
//   clsLS11::DecodeLS11       the report named by the codec's ProcName(), which becomes the step
//                             of a codec failure (ls11::Failure); ends at once.
//   clsLS11::EncodeLS11       the same report; throws FailureReported.
//   RemoveLeftoverSaves       a file that cannot be removed stays; nothing shown.
//   ReadTableRows             an InputRefused that ends the reading of a table file (a malformed
//                             file, a header row that cannot be used) becomes its last refusal.
//   ImportRecordTable         an InputRefused of one row becomes one of the refusals it gives
//                             back, in file order; the reading goes on with the next row.
//   RefuseInvalidUtf8         an InputRefused of the text before the invalid byte names its
//                             place instead.
//   ReadEntries (Sub_ReadData)
//                             an InputRefused of a block is an input error, as any failure there.
//   RunPack                   an InputRefused of a block: "エディターで読み込めないブロックです。"
//                             with its message (48, "入力エラー"), status 1.
//   SaveArchiveTo             (in SaveArchive) a BlockTooLong is raised on to the verb; a file
//                             that cannot be written is a processing error that asks to check
//                             its folder, then false.
//   RunImport                 a BlockTooLong: the block, its records' numbers and the record the
//                             table made longest (48, "入力エラー"), status 1.
// Ignore mode: the failing step is skipped.
//   GSub_End                  a release that fails is skipped.
//   GFnc_ShowMessage          a box that cannot be shown gives 0.
//   GFnc_LoadCommonDialog     a failed dialog shows its description (48, "ファイル選択") and
//                             gives false.
// Pass mode: everything else, every event handler of the window included. A failure that leaves
// a handler ends in RunHandler (app/HandlerDispatch.h): its description (48, "処理エラー"), and
// the editor goes on; FailureReported is dropped there. In torva-archive, RunVerb is the last
// stop: FailureReported gives the failure status (1, or 2 for diff), an InputRefused its message
// and a BlockTooLong its block and records (48, "入力エラー") and the failure status, a file that
// cannot be read or written its description (16, "処理エラー") and the failure status, any other
// failure the report named by gProcName and an end at once.
//
// "The report" is the unexpected-error report (common/UnexpectedError.h, 16, "予期せぬエラー");
// "ends at once" is EndProgramAtOnce. Handlers catch const std::exception&: whatever must unwind
// past them, such as a test platform's stand-in for ending the program, must not derive from it.
enum class FailureKind {
    OutOfRange,   // an index outside an array's bounds
    Overflow,     // an arithmetic overflow
    FileAccess,   // a file that cannot be opened, read, written or deleted
    OutOfMemory,  // an allocation that failed
};

class Failure : public std::exception {
public:
    Failure(FailureKind kind, std::u16string description);

    FailureKind kind() const { return kind_; }
    // A short Japanese text naming what went wrong; the second line of the report.
    const std::u16string& description() const { return description_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    FailureKind kind_;
    std::u16string description_;
    std::string utf8_;
};

// The fixed description of a failure of this kind; empty for a file failure, whose description
// names the file.
std::u16string DescriptionOf(FailureKind kind);

[[noreturn]] void RaiseOutOfRange();
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseFileFailure(std::u16string_view description);

// The description of any exception that reaches a handler: a Failure's own, or the
// out-of-memory text for std::bad_alloc.
std::u16string DescribeFailure(const std::exception& failure);

// Thrown after a catch-mode handler has already shown its report, when the program goes on
// instead of ending: the caller only has to stop what it was doing.
class FailureReported : public std::exception {
public:
    const char* what() const noexcept override { return "failure already reported"; }
};

// What the user must fix in a file given to the program: where (a row and column, a key, a block)
// and why, in Japanese. Raised where the fault is found, shown by the verb that read the file.
class InputRefused : public std::exception {
public:
    InputRefused(std::u16string place, std::u16string reason)
        : place_(std::move(place)), reason_(std::move(reason)) {}

    const std::u16string& place() const { return place_; }
    // 「PLACE: REASON」, one line.
    std::u16string message() const { return place_ + u": " + reason_; }
    const char* what() const noexcept override { return "input refused"; }

private:
    std::u16string place_;
    std::u16string reason_;
};

[[noreturn]] void RefuseInput(std::u16string_view place, std::u16string_view reason);
