#include "biography/table/TableText.h"

#include <algorithm>
#include <array>

#include "biography/Cp932.h"
#include "biography/table/Csv.h"
#include "biography/table/TableCell.h"
#include "common/Decimal.h"
#include "common/EscapedText.h"
#include "common/Failure.h"
#include "common/Utf16.h"
#include "common/Utf8.h"

namespace {

// Where the character after a text's start lies, read as the rows of a table: its row and
// column, by the header's name where the row is not the header.
std::u16string PlaceAfter(std::u16string_view before) {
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
            // After a line end the character starts the next row, else it is in the last cell.
            const bool rowEnded = before.ends_with(u'\n');
            const int row = lastRow + (rowEnded ? 1 : 0);
            const std::size_t field = rowEnded ? 0 : lastFields - 1;
            place =
                row > 1 && field < header->fields.size()
                    ? DecimalText(row) + u" 行目、列「" + CellExcerpt(header->fields[field]) + u"」"
                    : DecimalText(row) + u" 行目、" + DecimalText(field + 1) + u" 列目";
        }
    } catch (const InputRefused& refusal) {
        place = refusal.place();  // the character lies in a quoted cell not yet closed
    }
    return place;
}

// Refuses UTF-8 bytes with an invalid byte: its row and column, read from the text before it,
// and its offset in the file. The byte is the first of the sequence that cannot be completed,
// which may begin before the byte that breaks it off.
[[noreturn]] void RefuseInvalidUtf8(std::string_view bytes, std::size_t skipped) {
    std::u16string before;
    const std::size_t invalid = DecodeUtf8Prefix(bytes, before);
    const auto byte = static_cast<unsigned char>(bytes[invalid]);
    RefuseInput(PlaceAfter(before), u"UTF-8 として正しくないバイト 0x" + UpperHex(byte, 2) +
                                        u" があります（ファイルの " +
                                        DecimalText(skipped + invalid + 1) + u" バイト目）。");
}

// Refuses UTF-16 text with a half of a character outside the first plane that has no other half.
void RefuseLoneSurrogates(std::u16string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const bool pair =
            k + 1 < text.size() && IsHighSurrogate(text[k]) && IsLowSurrogate(text[k + 1]);
        if (pair) {
            ++k;
        } else if (IsHighSurrogate(text[k]) || IsLowSurrogate(text[k])) {
            RefuseInput(PlaceAfter(text.substr(0, k)),
                        u"壊れた文字があります（対になっていない UTF-16 のサロゲート 0x" +
                            UpperHex(text[k], 4) + u"）。ファイルを保存し直してください。");
        }
    }
}

constexpr std::u16string_view kSaveAgain =
    u"表計算ソフトで「CSV UTF-8 (コンマ区切り)」か「Unicode テキスト」として保存し直してください。";

// Refuses text in UTF-32, or in UTF-16 without its byte-order mark, which the zero bytes of the
// file's start give away: UTF-32 has two in every four bytes, UTF-16 has them on one side of
// each pair only (the upper half of every ASCII character: at least four, one in 16 pairs), and
// text in UTF-8 or code page 932 hardly any.
void RefuseUnmarkedWideText(std::string_view bytes) {
    const std::size_t looked = std::min<std::size_t>(bytes.size(), 512) / 4 * 4;
    std::array<std::size_t, 4> zeros{};
    for (std::size_t k = 0; k < looked; ++k) {
        if (bytes[k] == '\0') ++zeros[k % 4];
    }
    const std::size_t units = looked / 4;
    if (units > 0 &&
        ((zeros[2] == units && zeros[3] == units) || (zeros[0] == units && zeros[1] == units)))
        RefuseInput(u"1 行目", u"ファイルは UTF-32 のようです。UTF-32 の表は読めません。" +
                                   std::u16string(kSaveAgain));
    const std::size_t even = zeros[0] + zeros[2];
    const std::size_t odd = zeros[1] + zeros[3];
    const std::size_t pairs = looked / 2;
    if ((even == 0 || odd == 0) && (even + odd) * 16 >= pairs && even + odd >= 4)
        RefuseInput(u"1 行目", u"ファイルはバイトオーダーマークのない UTF-16 のようです。" +
                                   std::u16string(kSaveAgain));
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
    RefuseLoneSurrogates(text);
    return text;
}

}  // namespace

char16_t TableSeparator(std::u16string_view text) {
    const std::u16string_view header = text.substr(0, text.find(u'\n'));
    return header.find(u'\t') != header.npos ? u'\t' : u',';
}

std::u16string DecodeTableText(std::string_view bytes) {
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    if (!utf16 || bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)))
        RefuseUnmarkedWideText(bytes);
    if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
    const bool marked = bytes.starts_with("\xEF\xBB\xBF");
    const std::string_view utf8 = bytes.substr(marked ? 3 : 0);
    if (marked || DecodeUtf8(utf8.substr(0, utf8.find('\n')))) {
        if (std::optional<std::u16string> text = DecodeUtf8(utf8)) {
            if (text->starts_with(u'\uFEFF'))
                RefuseInput(u"1 行目、1 列目",
                            u"先頭にバイトオーダーマーク (U+FEFF) が 2 つあります。1 つだけにして"
                            u"保存し直してください。");
            return *std::move(text);
        }
        RefuseInvalidUtf8(utf8, marked ? 3 : 0);
    }
    return Cp932ToUnicode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}
