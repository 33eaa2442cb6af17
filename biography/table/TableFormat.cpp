/*
 * Tells a table's format from the ending of its file name and words the refusal when none fits.
 * Reading accepts one ending more than writing, and the message follows that.
 */
#include "biography/table/TableFormat.h"

#include <algorithm>

namespace {

// Whether name ends with the extension given in lower case, in any letter case.
bool HasExtension(std::u16string_view name, std::u16string_view extension) {
    // Without this test the subtraction below would wrap for a name shorter than the extension.
    if (name.size() < extension.size()) return false;
    const std::u16string_view end = name.substr(name.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), extension.end(),
                      [](char16_t c, char16_t lower) {
                          // Only A to Z are lowered, so DATA.CSV ends with .csv.
                          return (c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c) == lower;
                      });
}

}  // namespace

std::optional<TableFormat> TableFormatOfPath(std::u16string_view name) {
    if (HasExtension(name, u".csv")) return TableFormat::Csv;
    if (HasExtension(name, u".tsv")) return TableFormat::Tsv;
    if (HasExtension(name, u".json")) return TableFormat::Json;
    return std::nullopt;
}

std::optional<TableFormat> ReadTableFormatOfPath(std::u16string_view name) {
    // The .txt ending is tried here alone, so TableFormatOfPath does not offer it for writing.
    if (HasExtension(name, u".txt")) return TableFormat::Tsv;
    return TableFormatOfPath(name);
}

std::u16string UnknownTableFormatMessage(std::u16string_view name, TableUse use) {
    return u"「" + std::u16string(name) + u"」の形式がわかりません。名前を .csv か .tsv か " +
           (use == TableUse::Read ? u".txt か " : u"") + u".json で終えてください。";
}
