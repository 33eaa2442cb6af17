#include <memory>

#include "common/Decimal.h"
#include "common/Failure.h"
#include "common/MessageIcons.h"
#include "common/MessageTitles.h"
#include "tools/verbs/ArchiveWrite.h"
#include "tools/verbs/ToolOutput.h"
#include "tools/verbs/Verbs.h"

namespace {

constexpr std::u16string_view kRawHint = u"確かめずにまとめるには --raw を付けてください。";

// Whether the entries load as the editor loads an archive: a head and at least one block, each
// block parsing; what does not is reported, naming the file of the entry.
bool LoadsAsTheEditorLoads(Tool& tool, const EntryList& entries,
                           const std::vector<std::u16string>& files) {
    if (entries.size() < 2) {
        ShowInputError(tool,
                       u"エディターで読み込むには、先頭のエントリのほかにブロックが"
                       u"1 つ以上要ります。\r\n" +
                           std::u16string(kRawHint));
        return false;
    }
    for (std::size_t k = 1; k < entries.size(); ++k) {
        const auto concerned = tool.console.concern(files[k]);
        try {
            ReadBlockEntry(std::make_shared<const Bytes>(entries[k]), k);
        } catch (const InputRefused& refusal) {
            ShowInputError(tool, u"エディターで読み込めないブロックです。\r\n" + refusal.message() +
                                     u"\r\n" + std::u16string(kRawHint));
            return false;
        }
    }
    return true;
}

}  // namespace

// Reads every .bin file of the directory in name order (plain code-unit order, whatever the
// locale), checks unless --raw is given that the archive loads as the editor loads it, and writes
// it only once it is complete.
int RunPack(Tool& tool, const Arguments& operands, const Arguments& flags) {
    const bool raw = HasFlag(flags, u"--raw");
    const auto write = WriteArchive(tool, operands[1], flags);
    const std::vector<std::u16string> names = tool.folders->binFilesIn(operands[0]);
    if (names.empty()) {
        const auto concerned = tool.console.concern(operands[0]);
        ShowInputError(tool, u"フォルダー「" + operands[0] + u"」に .bin ファイルがありません。");
        EndAtOnce(tool);
    }
    std::vector<std::u16string> files;
    EntryList entries;
    entries.reserve(names.size());
    for (const std::u16string& name : names) {
        files.push_back(tool.folders->pathIn(operands[0], name));
        const auto concerned = tool.console.concern(files.back());
        entries.push_back(tool.files.readFile(files.back()));
    }
    const auto concerned = tool.console.concern(operands[1]);
    const Bytes container = tool.files.encode(entries);
    if (!raw && !LoadsAsTheEditorLoads(tool, tool.files.decode(container), files)) return 1;
    write->keepBackups();
    tool.files.saveFile(container, operands[1]);
    PrintLine(tool, SuccessLine(*write, raw ? DecimalText(entries.size()) + u" エントリを " +
                                                  operands[1] + u" に保存しました。"
                                            : SavedBlocksLine(entries.size() - 1, operands[1])));
    return 0;
}
