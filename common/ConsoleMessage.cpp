/*
 * Walks the prompt as a shrinking view, one part per line feed, and appends the parts to a single
 * string.
 */
#include "common/ConsoleMessage.h"

std::u16string ConsoleMessageLine(std::u16string_view title, std::u16string_view prompt,
                                  std::u16string_view concernedFile) {
    std::u16string line = std::u16string(title) + u": ";
    if (!concernedFile.empty() && prompt.find(concernedFile) == std::u16string_view::npos)
        line += u"ファイル: " + std::u16string(concernedFile) + u": ";
    bool first = true;
    while (!prompt.empty()) {
        const std::size_t end = std::min(prompt.find(u'\n'), prompt.size());
        std::u16string_view part = prompt.substr(0, end);
        // A CR goes only when an LF follows it; one that ends the prompt stays.
        if (end < prompt.size() && part.ends_with(u'\r')) part.remove_suffix(1);
        if (!part.empty()) {
            if (!first) line += u' ';
            line += part;
            first = false;
        }
        // The last part has no LF to skip, so min stops at the prompt's end.
        prompt.remove_prefix(std::min(end + 1, prompt.size()));
    }
    return line + u'\n';
}
