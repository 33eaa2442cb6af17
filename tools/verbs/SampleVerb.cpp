/*
 * Makes an archive of sample records and saves it under the name given. The block count is
 * optional and is checked before anything is written, so a bad count leaves the file alone.
 */
#include <charconv>

#include "biography/SampleArchive.h"
#include "common/Decimal.h"
#include "tools/verbs/ToolOutput.h"
#include "tools/verbs/Verbs.h"

namespace {

// The decimal integer that text is, with an optional sign and spaces around it.
std::optional<int> WholeNumber(std::u16string_view text) {
    constexpr std::u16string_view kSpaces = u" \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::u16string_view::npos) return std::nullopt;
    // Cuts the spaces off both ends: for " 12 " first is 1 and the last digit is at 2, which gives
    // a length of 2.
    text = text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
    std::string ascii;
    for (const char16_t unit : text) {
        if (unit > 0x7F) return std::nullopt;
        ascii += static_cast<char>(unit);
    }
    // std::from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    if (ascii.starts_with('+')) ascii.erase(0, 1);
    int number = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
    // A number too large for int sets error, and trailing text such as the x of "3x" leaves end
    // short of the last character; both are refused.
    if (ascii.empty() || error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return number;
}

}  // namespace

// Writes an archive of made-up records: BLOCKS blocks of 50, 3 unless given.
int RunSample(Tool& tool, const Arguments& operands, const Arguments&) {
    constexpr int kMostBlocks = 200;
    int blocks = 3;
    if (operands.size() > 1) {
        const std::optional<int> given = WholeNumber(operands[1]);
        if (!given || *given < 1 || *given > kMostBlocks) {
            ShowInputError(tool, u"ブロック数は 1 から " + DecimalText(kMostBlocks) +
                                     u" までの整数で指定してください。");
            return 2;
        }
        blocks = *given;
    }
    const auto concerned = tool.console.concern(operands[0]);
    tool.files.saveFile(MakeSampleArchive(blocks), operands[0]);
    PrintLine(tool, SavedBlocksLine(static_cast<std::size_t>(blocks), operands[0]));
    return 0;
}
