#include <algorithm>

#include "common/Decimal.h"
#include "common/Failure.h"
#include "tools/verbs/ToolOutput.h"
#include "tools/verbs/Verbs.h"

namespace {

// Four digits at least, more when there are more entries, so that name order is entry order.
std::u16string EntryFileName(std::size_t index, std::size_t count) {
    const std::size_t width = std::max<std::size_t>(4, DecimalText(count - 1).size());
    return DecimalText(index, width) + u".bin";
}

}  // namespace

// Decodes the whole archive before writing anything. A folder that already holds anything is
// refused unless --force is given, and so is a link at the name of any entry, before the first
// entry is written: an entry is never written through a link. A failure removes the files and
// folders that this run created, and only those.
int RunUnpack(Tool& tool, const Arguments& operands, const Arguments& flags) {
    ToolFolders& folders = *tool.folders;
    const std::u16string& target = operands[1];
    const EntryList entries = tool.files.loadEntries(operands[0]);

    const auto concerned = tool.console.concern(target);
    if (!HasFlag(flags, u"--force") && folders.holdsAnything(target)) {
        ShowInputError(tool, u"フォルダー「" + target +
                                 u"」にはすでにファイルがあります。上書きしてよければ --force "
                                 u"を付けてください。");
        return 1;
    }
    std::vector<std::u16string> paths;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        paths.push_back(folders.pathIn(target, EntryFileName(k, entries.size())));
        const auto entryFile = tool.console.concern(paths.back());
        folders.refuseLinkAt(paths.back());
    }
    const std::vector<std::u16string> createdFolders = folders.missingFolders(target);
    std::vector<std::u16string> created;
    try {
        if (!folders.makeFolders(target))
            RaiseFileFailure(u"フォルダー「" + target + u"」を作成できませんでした。");
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const std::u16string& path = paths[k];
            const auto entryFile = tool.console.concern(path);
            const bool existed = folders.occupied(path);
            tool.files.saveFile(entries[k], path, true);
            if (!existed) created.push_back(path);
        }
    } catch (...) {
        for (const std::u16string& path : created) folders.removeFile(path);
        for (const std::u16string& folder : createdFolders) folders.removeFolder(folder);
        throw;
    }
    PrintLine(tool,
              DecimalText(entries.size()) + u" エントリを " + target + u" に書き出しました。");
    return 0;
}
