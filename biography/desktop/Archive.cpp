#include "biography/desktop/Archive.h"

#include <QFileInfo>

#include <memory>
#include <new>
#include <optional>

#include "biography/BlockLayout.h"
#include "biography/EditorMessages.h"
#include "biography/FailureNotice.h"
#include "biography/desktop/ModTorva.h"
#include "common/Failure.h"
#include "common/FileMessages.h"
#include "common/ProcName.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/Platform.h"
#include "common/desktop/QtText.h"
#include "common/desktop/RunArchive.h"
#include "common/desktop/UnexpectedError.h"

namespace {

// The archive's name as the session names it: its file name, bfile.qdt unless the command line
// named another.
std::u16string ArchiveName() {
    return QFileInfo(RunArchivePath()).fileName().toStdU16String();
}

clsLS11& Codec() {
    Q_ASSERT_X(gCodec, "Codec", "the codec object is created before any load or save");
    return *gCodec;
}

void ClearArchive() {
    gHeadEntry.clear();
    gRetBlocks.clear();
}

[[noreturn]] void ReportAndEnd(const std::exception& failure) {
    ShowUnexpectedError(ToQString(DescribeFailure(failure)), gProcName);
    EndProgramAtOnce();
}

// Sub_ReadData with the entries handed over, so that they are not copied: the blocks' records
// keep their bytes in them. The editor's input error is the one fixed sentence.
LoadedArchive ReadEntries(EntryList entries) {
    gProcName = "Sub_ReadData";
    try {
        return ReadArchiveEntries(std::move(entries));
    } catch (const std::bad_alloc& failure) {
        ReportAndEnd(failure);
    } catch (const std::exception&) {
        GFnc_ShowMessage(ToQString(kInvalidInputFile), kIconCritical, ToQString(kInputErrorTitle));
        EndProgramAtOnce();
    }
}

// A file given to the command-line tool as an archive that cannot be opened as one: its one
// wording (NoticeOfUnopenedArchive), and the end. A failure that names no fault of the file is
// the report.
[[noreturn]] void EndUnopened(const std::exception& failure) {
    const auto* known = dynamic_cast<const Failure*>(&failure);
    if (known && known->kind() != FailureKind::FileAccess) ReportAndEnd(failure);
    ShowNotice(NoticeOfUnopenedArchive(failure));
    EndProgramAtOnce();
}

// For the command-line tool, a container that does not decode is the load's failure to tell,
// not the codec's report: the codec's failure is raised on.
void RaiseOn(const ls11::Failure&) {
    throw;
}

EntryList ReadContainerFrom(const QString& path) {
    return Codec().DecodeLS11(GFnc_ReadFile(path, false), RaiseOn);
}

}  // namespace

// Both empty the editor's state first, so that a load that fails leaves nothing behind.
const Bytes& Sub_ReadBfile(const std::function<void()>& addLstName) {
    ClearArchive();
    gProcName = "Sub_ReadBfile";
    try {
        Bytes file = GFnc_ReadFile(RunArchivePath(), false);
        EntryList entries = Codec().DecodeLS11(file);
        // An archive needs a block besides entry 0.
        if (entries.size() < 2) RaiseOutOfRange();
        // The session keeps the bytes as read, which the caller reads from it: one copy.
        TheSession().adopt(ReadEntries(std::move(entries)), std::move(file), ArchiveName());
    } catch (const std::exception& failure) {
        ReportAndEnd(failure);
    }
    try {
        if (addLstName) addLstName();
    } catch (const std::exception& failure) {
        ClearArchive();
        ReportAndEnd(failure);
    }
    return TheSession().originalBytes();
}

void Sub_ReadData(const EntryList& entries) {
    ClearArchive();
    TheSession().adopt(ReadEntries(entries), {}, ArchiveName());
}

EntryList Fnc_PutData() {
    return PutArchiveEntries(gHeadEntry, gRetBlocks);
}

std::optional<Bytes> GSub_SaveBfile() {
    gProcName = "GSub_SaveBfile";
    try {
        Bytes container = Codec().EncodeLS11(Fnc_PutData());
        GSub_SaveFile(container, RunArchivePath(), false);
        return container;
    } catch (const FailureReported&) {
    } catch (const ChangedBeforeSave&) {
        throw;
    } catch (const BlockTooLong& tooLong) {
        ShowNotice(TheSession().tooLongRefusal(tooLong));
    } catch (const std::exception& failure) {
        ShowUnexpectedError(ToQString(DescribeFailure(failure)), gProcName);
    }
    return std::nullopt;
}

LoadedArchive LoadArchiveFrom(const QString& path) {
    const ConcernedFile concerned(path);
    gProcName = "Sub_ReadBfile";
    try {
        EntryList entries = ReadContainerFrom(path);
        if (entries.size() < 2) throw NoBlockInArchive();
        gProcName = "Sub_ReadData";
        return ReadArchiveEntries(std::move(entries));
    } catch (const std::exception& failure) {
        EndUnopened(failure);
    }
}

EntryList LoadEntriesFrom(const QString& path) {
    const ConcernedFile concerned(path);
    gProcName = "Sub_ReadBfile";
    try {
        return ReadContainerFrom(path);
    } catch (const std::exception& failure) {
        EndUnopened(failure);
    }
}

bool SaveArchiveTo(LoadedArchive& archive, const QString& path,
                   const std::function<void()>& beforeReplacing) {
    const ConcernedFile concerned(path);
    gProcName = "GSub_SaveBfile";
    try {
        const Bytes container =
            Codec().EncodeLS11(PutArchiveEntries(archive.headEntry, archive.blocks));
        if (beforeReplacing) beforeReplacing();
        GSub_SaveFile(container, path, false);
        return true;
    } catch (const FailureReported&) {
    } catch (const ChangedBeforeSave&) {
        throw;
    } catch (const BlockTooLong&) {
        throw;
    } catch (const std::exception& failure) {
        const auto* known = dynamic_cast<const Failure*>(&failure);
        if (!known || known->kind() != FailureKind::FileAccess) {
            ShowUnexpectedError(ToQString(DescribeFailure(failure)), gProcName);
            return false;
        }
        GFnc_ShowMessage(ToQString(known->description()) + ToQString(kCheckOutputFolder),
                         kIconCritical, ToQString(kProcessErrorTitle));
    }
    return false;
}
