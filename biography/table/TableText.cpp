#include "biography/table/TableText.h"

#include "biography/Cp932.h"
#include "biography/table/Csv.h"
#include "biography/table/TableCell.h"
#include "common/Decimal.h"
#include "common/Failure.h"
#include "common/Utf8.h"

namespace {

// Refuses UTF-8 bytes with an invalid byte: its row and column, read from the text before it,
// and its offset in the file. The byte is the first of the sequence that cannot be completed,
// which may begin before the byte that breaks it off.
[[noreturn]] void RefuseInvalidUtf8(std::string_view bytes, std::size_t skipped) {
    std::u16string before;
    const std::size_t invalid = DecodeUtf8Prefix(bytes, before);
    std::u16string place = u"1 行目、1 列目";
    try {
        CsvReader reader(before, TableSeparator(before));
        if (std::optional<CsvRow> header = reader.next()) {
            int lastRow = header->row;
            std::size_t lastFields = header->fields.size();
            reader.nameFields(header->fields);
            while (const std::optional<CsvRow> row = reader.next()) {
                lastRow = row->row;
                lastFields = row->fields.size();
            }
            // After a line end the byte starts the next row, else it is in the last cell read.
            const bool rowEnded = before.ends_with(u'\n');
            const int row = lastRow + (rowEnded ? 1 : 0);
            const std::size_t field = rowEnded ? 0 : lastFields - 1;
            place =
                row > 1 && field < header->fields.size()
                    ? DecimalText(row) + u" 行目、列「" + CellExcerpt(header->fields[field]) + u"」"
                    : DecimalText(row) + u" 行目、" + DecimalText(field + 1) + u" 列目";
        }
    } catch (const InputRefused& refusal) {
        place = refusal.place();  // the byte lies in a quoted cell not yet closed
    }
    constexpr char16_t kHex[] = u"0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(bytes[invalid]);
    const std::u16string hex{kHex[byte >> 4], kHex[byte & 0xF]};
    RefuseInput(place, u"UTF-8 として正しくないバイト 0x" + hex + u" があります（ファイルの " +
                           DecimalText(skipped + invalid + 1) + u" バイト目）。");
}

// The text of UTF-16 bytes in the byte order given, after the byte-order mark; a second mark
// right after the first is dropped as well.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) RefuseInput(u"1 行目", u"UTF-16 として読めない部分があります。");
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto first = static_cast<unsigned char>(bytes[2 * k]);
        const auto second = static_cast<unsigned char>(bytes[2 * k + 1]);
        text[k] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    if (text.starts_with(u'\uFEFF')) text.erase(0, 1);
    return text;
}

}  // namespace

char16_t TableSeparator(std::u16string_view text) {
    const std::u16string_view header = text.substr(0, text.find(u'\n'));
    return header.find(u'\t') != header.npos ? u'\t' : u',';
}

std::u16string DecodeTableText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
    const bool marked = bytes.starts_with("\xEF\xBB\xBF");
    const std::string_view utf8 = bytes.substr(marked ? 3 : 0);
    if (marked || DecodeUtf8(utf8.substr(0, utf8.find('\n')))) {
        if (std::optional<std::u16string> text = DecodeUtf8(utf8)) return *std::move(text);
        RefuseInvalidUtf8(utf8, marked ? 3 : 0);
    }
    return Cp932ToUnicode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}
