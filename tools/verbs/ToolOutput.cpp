/*
 * The shared ways for verbs to print, report and refuse. Printed text goes through PrintText,
 * which escapes control characters, while notices and input errors go to the console as messages.
 * The Refuse functions return true once they have told the user, so the caller only has to return
 * its own status.
 */
#include "tools/verbs/ToolOutput.h"

#include <cstdlib>

#include "biography/RetBlock.h"
#include "common/Decimal.h"
#include "common/EscapedText.h"
#include "common/MessageIcons.h"
#include "common/MessageTitles.h"

void PrintText(Tool& tool, std::u16string_view text, ToolStream to) {
    tool.console.write(EscapeControlCharactersKeepingLineBreaks(text), to);
}

void PrintLine(Tool& tool, std::u16string_view line) {
    // The line break is added before the escaping, which leaves line breaks alone.
    PrintText(tool, std::u16string(line) + u'\n');
}

std::u16string SavedBlocksLine(std::size_t blocks, std::u16string_view path) {
    // The second figure counts slots, not names filled in: with 50 slots to a block, 3 blocks give
    // 150.
    return DecimalText(blocks) + u" ブロック (" + DecimalText(blocks * kSlotsPerBlock) +
           u" 件) を " + std::u16string(path) + u" に保存しました。";
}

void EndAtOnce(Tool& tool) {
    tool.console.endAtOnce();
    std::abort();  // endAtOnce never returns; this keeps the promise if one ever did
}

void ShowNotice(Tool& tool, const Notice& notice) {
    if (notice.shows()) tool.console.showMessage(notice.text, notice.icon, notice.title);
}

void ShowInputError(Tool& tool, std::u16string_view message) {
    tool.console.showMessage(message, kIconExclamation, kInputErrorTitle);
}

std::optional<TableFormat> TableFormatArgument(Tool& tool, std::u16string_view path, TableUse use) {
    // Reading and writing look the name up separately, so a format may be accepted for one use
    // alone. An empty result has been reported already.
    const std::optional<TableFormat> format =
        use == TableUse::Read ? ReadTableFormatOfPath(path) : TableFormatOfPath(path);
    if (!format) ShowInputError(tool, UnknownTableFormatMessage(path, use));
    return format;
}

bool RefuseOutputOverInput(Tool& tool, const std::u16string& out, const std::u16string& in,
                           std::u16string_view inWords) {
    // Only existing files can be the same, so an output yet to be created passes.
    if (!tool.files.isSameFile(out, in)) return false;
    const auto concerned = tool.console.concern(out);
    ShowInputError(tool, u"「" + out + u"」は" + std::u16string(inWords) +
                             u"と同じファイルです。書き出し先には別のファイルを指定してください。");
    return true;
}

bool RefuseFolders(Tool& tool, const std::vector<std::u16string>& paths) {
    // Stops at the first folder, so one call shows one message at most.
    for (const std::u16string& path : paths) {
        if (!tool.files.isFolder(path)) continue;
        ShowInputError(tool, u"「" + path + u"」はフォルダーです。ファイルを指定してください。");
        return true;
    }
    return false;
}
