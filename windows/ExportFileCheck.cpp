/*
 * Turns a proposed file name into a ready message for the user, or an empty string when nothing
 * stands against it. Forbidden characters are looked for first, and the first one found is quoted
 * in the message; after that the part before the first dot is compared with the device names.
 */
#include "windows/ExportFileCheck.h"

#include <array>

namespace {

constexpr std::u16string_view kNotInFileNames = u"\\/:*?\"<>|";

constexpr std::array<std::u16string_view, 22> kDeviceNames = {
    u"CON",  u"PRN",  u"AUX",  u"NUL",  u"COM1", u"COM2", u"COM3", u"COM4",
    u"COM5", u"COM6", u"COM7", u"COM8", u"COM9", u"LPT1", u"LPT2", u"LPT3",
    u"LPT4", u"LPT5", u"LPT6", u"LPT7", u"LPT8", u"LPT9",
};

// Changes a to z alone and leaves other units as they are, which is enough to match the ASCII
// device names.
std::u16string UpperAscii(std::u16string_view text) {
    std::u16string upper(text);
    for (char16_t& unit : upper) {
        if (unit >= u'a' && unit <= u'z') unit = static_cast<char16_t>(unit - u'a' + u'A');
    }
    return upper;
}

}  // namespace

std::u16string RefusedExportFileName(std::u16string_view fileName) {
    const std::u16string quoted = u"「" + std::u16string(fileName) + u"」";
    if (const std::size_t at = fileName.find_first_of(kNotInFileNames);
        at != std::u16string_view::npos) {
        return u"ファイル名" + quoted + u"には Windows のファイル名に使えない文字「" +
               std::u16string(1, fileName[at]) +
               u"」があるため、出力できません。武将名を変えてください。";
    }
    // For "con .txt" the stem is "CON " and loses its trailing space, so it matches CON;
    // "CONSOLE.txt" passes, as the whole stem must be equal.
    std::u16string stem = UpperAscii(fileName.substr(0, fileName.find(u'.')));
    while (!stem.empty() && stem.back() == u' ') stem.pop_back();
    for (const std::u16string_view device : kDeviceNames) {
        if (stem == device) {
            return u"ファイル名" + quoted +
                   u"は Windows の装置の名前のため、出力できません。武将名を変えてください。";
        }
    }
    return {};
}
