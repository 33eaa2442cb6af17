#include "biography/desktop/Archive.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>

#include "biography/BlockLayout.h"
#include "biography/EditorMessages.h"
#include "biography/UndecodableArchive.h"
#include "biography/desktop/ModTorva.h"
#include "common/DwordBytes.h"
#include "common/Failure.h"
#include "common/ProcName.h"
#include "common/desktop/ConsolePlatform.h"
#include "common/desktop/FileIo.h"
#include "common/desktop/MessageBox.h"
#include "common/desktop/Platform.h"
#include "common/desktop/QtText.h"
#include "common/desktop/UnexpectedError.h"

namespace {

const QString kArchiveName = QStringLiteral("bfile.qdt");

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

// The failure when it is one of reading or writing a file.
const Failure* FileAccessFailure(const std::exception& failure) {
    const auto* known = dynamic_cast<const Failure*>(&failure);
    return known && known->kind() == FailureKind::FileAccess ? known : nullptr;
}

// Who reads the input error: the editor's is the one fixed sentence, the command-line tool's
// adds a line saying where the load broke.
enum class Audience { Editor, CommandLine };

// Sub_ReadData with the entries handed over, so that they are not copied: the blocks' records
// keep their bytes in them.
LoadedArchive ReadEntries(EntryList entries, Audience audience) {
    gProcName = "Sub_ReadData";
    try {
        return ReadArchiveEntries(std::move(entries));
    } catch (const std::bad_alloc& failure) {
        ReportAndEnd(failure);
    } catch (const std::exception& failure) {
        QString prompt = ToQString(kInvalidInputFile);
        const auto* refusal = dynamic_cast<const InputRefused*>(&failure);
        if (audience == Audience::CommandLine && refusal)
            prompt += QStringLiteral("\r\n") + ToQString(refusal->message());
        GFnc_ShowMessage(prompt, kIconCritical, ToQString(kInputErrorTitle));
        EndProgramAtOnce();
    }
}

// A file that is no archive, as the command-line tool tells it: an input error, and the end.
[[noreturn]] void RefuseAsNoArchive(std::u16string_view reason) {
    GFnc_ShowMessage(ToQString(NotAnArchiveMessage(reason)), kIconCritical,
                     ToQString(kInputErrorTitle));
    EndProgramAtOnce();
}

// The container's entries. The command-line tool tells a file that does not decode as a file
// that is not an archive, instead of the codec's report.
EntryList DecodeEntries(const Bytes& file, Audience audience) {
    if (audience == Audience::Editor) return Codec().DecodeLS11(file);
    return Codec().DecodeLS11(file, [](const ls11::Failure& failure) {
        GFnc_ShowMessage(ToQString(UndecodableArchiveMessage(failure)), kIconCritical,
                         ToQString(kInputErrorTitle));
        EndProgramAtOnce();
    });
}

// What a failed load shows: a file that cannot be read is, for the command-line tool, one that
// is no archive; anything else is the report.
[[noreturn]] void EndFailedLoad(const std::exception& failure, Audience audience) {
    if (audience == Audience::CommandLine)
        if (const Failure* access = FileAccessFailure(failure))
            RefuseAsNoArchive(access->description());
    ReportAndEnd(failure);
}

EntryList ReadContainer(const QString& name, bool inProgramDirectory, Audience audience) {
    const Bytes file = GFnc_ReadFile(name, inProgramDirectory);
    return DecodeEntries(file, audience);
}

// file: the bytes read, as they are in the file.
LoadedArchive LoadArchive(const QString& name, bool inProgramDirectory, Audience audience,
                          Bytes& file) {
    gProcName = "Sub_ReadBfile";
    try {
        file = GFnc_ReadFile(name, inProgramDirectory);
        EntryList entries = DecodeEntries(file, audience);
        // An archive needs a block besides entry 0.
        if (entries.size() < 2) {
            if (audience == Audience::CommandLine) RefuseAsNoArchive(kNoBlockInArchive);
            RaiseOutOfRange();
        }
        return ReadEntries(std::move(entries), audience);
    } catch (const std::exception& failure) {
        EndFailedLoad(failure, audience);
    }
}

// The container written, none when the save failed.
std::optional<Bytes> SaveArchive(const Bytes& headEntry, std::vector<RetBlock>& blocks,
                                 const QString& name, bool inProgramDirectory, Audience audience,
                                 const std::function<void()>& beforeReplacing = {}) {
    gProcName = "GSub_SaveBfile";
    try {
        Bytes container;
        {
            const EntryList entries = PutArchiveEntries(headEntry, blocks);
            container = Codec().EncodeLS11(entries);
        }
        if (beforeReplacing) beforeReplacing();
        GSub_SaveFile(container, name, inProgramDirectory);
        return container;
    } catch (const FailureReported&) {
        return std::nullopt;
    } catch (const ChangedBeforeSave&) {
        throw;
    } catch (const std::exception& failure) {
        if (audience == Audience::CommandLine) {
            if (dynamic_cast<const BlockTooLong*>(&failure)) throw;
            if (const Failure* access = FileAccessFailure(failure)) {
                GFnc_ShowMessage(ToQString(access->description()) +
                                     QStringLiteral("書き出し先のフォルダーがあり、書き込めるかを"
                                                    "確かめてください。"),
                                 kIconCritical, ToQString(kProcessErrorTitle));
                return std::nullopt;
            }
        }
        ShowUnexpectedError(ToQString(DescribeFailure(failure)), gProcName);
        return std::nullopt;
    }
}

// The editor's state takes the loaded archive.
void Adopt(LoadedArchive archive) {
    gHeadEntry = std::move(archive.headEntry);
    gRetBlocks = std::move(archive.blocks);
}

}  // namespace

// Both empty the editor's state first, so that a load that fails leaves nothing behind.
Bytes Sub_ReadBfile(const std::function<void()>& addLstName) {
    ClearArchive();
    Bytes file;
    Adopt(LoadArchive(kArchiveName, true, Audience::Editor, file));
    try {
        if (addLstName) addLstName();
    } catch (const std::exception& failure) {
        ClearArchive();
        ReportAndEnd(failure);
    }
    return file;
}

void Sub_ReadData(const EntryList& entries) {
    ClearArchive();
    Adopt(ReadEntries(entries, Audience::Editor));
}

EntryList Fnc_PutData() {
    return PutArchiveEntries(gHeadEntry, gRetBlocks);
}

std::optional<Bytes> GSub_SaveBfile() {
    return SaveArchive(gHeadEntry, gRetBlocks, kArchiveName, true, Audience::Editor);
}

LoadedArchive LoadArchiveFrom(const QString& path) {
    const ConcernedFile concerned(path);
    Bytes file;
    return LoadArchive(path, false, Audience::CommandLine, file);
}

EntryList LoadEntriesFrom(const QString& path) {
    const ConcernedFile concerned(path);
    gProcName = "Sub_ReadBfile";
    try {
        return ReadContainer(path, false, Audience::CommandLine);
    } catch (const std::exception& failure) {
        EndFailedLoad(failure, Audience::CommandLine);
    }
}

bool SaveArchiveTo(LoadedArchive& archive, const QString& path,
                   const std::function<void()>& beforeReplacing) {
    const ConcernedFile concerned(path);
    return SaveArchive(archive.headEntry, archive.blocks, path, false, Audience::CommandLine,
                       beforeReplacing)
        .has_value();
}
