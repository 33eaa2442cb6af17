/*
 * Translates the flags for the archive writer and words the success line from the backups it
 * reports.
 */
#include "tools/verbs/ArchiveWrite.h"

std::unique_ptr<ArchiveWriter> WriteArchive(Tool& tool, const std::u16string& out,
                                            const Arguments& flags) {
    // The second flag is inverted: without --no-backup the writer is told to keep backups.
    return tool.files.writeArchive(out, HasFlag(flags, u"--force"),
                                   !HasFlag(flags, u"--no-backup"));
}

std::u16string SuccessLine(const ArchiveWriter& writer, std::u16string_view line) {
    const std::vector<std::u16string> written = writer.backupsWritten();
    std::u16string result(line);
    if (written.empty()) return result;
    result += u"置き換える前のファイルを ";
    // Two backups a and b are joined as "a と b".
    for (std::size_t k = 0; k < written.size(); ++k) {
        if (k > 0) result += u" と ";
        result += written[k];
    }
    return result + u" に残しました。";
}
