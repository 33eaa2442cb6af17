#include "common/ShortenedMessage.h"

#include <algorithm>
#include <cstddef>

#include "common/Decimal.h"

namespace {

constexpr std::size_t kMostLinesShown = 20;
// A message up to this many lines more than those shown is shown whole.
constexpr std::size_t kLinesToSpare = 5;

}  // namespace

std::optional<std::u16string> ShortenedMessage(std::u16string_view text,
                                               std::u16string_view restPlace) {
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n')) + 1;
    if (lines <= kMostLinesShown + kLinesToSpare) return std::nullopt;
    const std::size_t lastParagraph = text.rfind(u"\n\n");
    const std::u16string_view question = lastParagraph == std::u16string_view::npos
                                             ? std::u16string_view()
                                             : text.substr(lastParagraph + 2);
    // The question and the blank line before it are shown; what lies before them is cut.
    const std::size_t kept =
        question.empty()
            ? 0
            : static_cast<std::size_t>(std::count(question.begin(), question.end(), u'\n')) + 2;
    if (lines <= kept + kMostLinesShown) return std::nullopt;
    std::size_t start = 0;
    for (std::size_t line = 0; line < kMostLinesShown; ++line) start = text.find(u'\n', start) + 1;
    std::u16string shown(text.substr(0, start));
    shown += u"…（ほか " + DecimalText(lines - kept - kMostLinesShown) + u" 行は" +
             std::u16string(restPlace) + u"）";
    if (!question.empty()) shown += u"\n\n" + std::u16string(question);
    return shown;
}
