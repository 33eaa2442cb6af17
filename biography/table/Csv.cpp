#include "biography/table/Csv.h"

#include <algorithm>

#include "common/Decimal.h"
#include "common/Failure.h"

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';

bool NeedsQuotes(std::u16string_view field, char16_t separator) {
    return std::any_of(field.begin(), field.end(), [separator](char16_t c) {
        return c == separator || c == kQuote || c == kCr || c == kLf;
    });
}

}  // namespace

void CsvReader::refuse(int row, int field, std::u16string_view reason) const {
    // field counts from 0, so without a name it is shown one higher: field 1 becomes 2 列目. Cells
    // beyond the last header are placed this way too.
    const auto named = static_cast<std::size_t>(field);
    const std::u16string place =
        named < names_.size()
            ? DecimalText(row) + u" 行目、列「" + std::u16string(names_[named]) + u"」"
            : DecimalText(row) + u" 行目、" + DecimalText(field + 1) + u" 列目";
    RefuseInput(place, reason);
}

std::optional<CsvRow> CsvReader::next() {
    // A line end that closes the text leaves at_ at its end, so "a" and LF give one row and no
    // empty one after it.
    if (at_ == text_.size()) return std::nullopt;
    CsvRow row;
    row.line = line_;
    row.row = row_++;
    row.fields.reserve(fieldsPerRow_);
    for (;;) {
        const int field = static_cast<int>(row.fields.size());
        row.fields.push_back(at_ < text_.size() && text_[at_] == kQuote ? quoted(row.row, field)
                                                                        : unquoted(row.row, field));
        if (at_ < text_.size()) {
            const char16_t next = text_[at_++];
            // After a separator another field is due even at the end of the text: "a," yields a
            // and an empty field.
            if (next == separator_) continue;
            if (next == kCr) ++at_;  // its LF, which unquoted() and quoted() have made sure of
            ++line_;
        }
        fieldsPerRow_ = row.fields.size();
        return row;
    }
}

// A field up to the comma or line end after it, which it leaves for next().
std::u16string_view CsvReader::unquoted(int row, int field) {
    const std::size_t start = at_;
    for (; at_ < text_.size(); ++at_) {
        const char16_t c = text_[at_];
        if (c == separator_ || c == kLf) break;
        if (c == kQuote) refuse(row, field, u"引用符で囲まれていないセルに引用符 \" があります。");
        if (c == kCr) {
            if (at_ + 1 < text_.size() && text_[at_ + 1] == kLf) break;
            refuse(row, field, u"引用符で囲まれていないセルに CR だけの改行があります。");
        }
    }
    return text_.substr(start, at_ - start);
}

// A field from its opening quote to its closing one; what follows must end the field.
std::u16string_view CsvReader::quoted(int row, int field) {
    std::u16string_view value;
    std::u16string* unquoted = nullptr;  // the field's text once a doubled quote is found
    for (++at_;;) {
        const std::size_t quote = text_.find(kQuote, at_);
        if (quote == text_.npos) refuse(row, field, u"引用符 \" が閉じられていません。");
        const std::u16string_view part = text_.substr(at_, quote - at_);
        line_ += static_cast<int>(std::count(part.begin(), part.end(), kLf));
        at_ = quote + 1;
        const bool doubled = at_ < text_.size() && text_[at_] == kQuote;
        if (!doubled && !unquoted) {
            value = part;
            break;
        }
        if (!unquoted) unquoted = &unquotedTexts_.emplace_back();
        *unquoted += part;
        if (!doubled) break;
        *unquoted += kQuote;
        ++at_;
    }
    const std::u16string_view rest = text_.substr(at_);
    const bool endsHere = rest.empty() || rest.front() == separator_ || rest.front() == kLf ||
                          rest.starts_with(u"\r\n");
    if (!endsHere) refuse(row, field, u"閉じる引用符 \" の後に文字があります。");
    return unquoted ? std::u16string_view(*unquoted) : value;
}

void AppendCsvRow(const std::vector<std::u16string_view>& fields, std::u16string& out,
                  char16_t separator) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) out += separator;
        const std::u16string_view field = fields[k];
        if (!NeedsQuotes(field, separator)) {
            out += field;
            continue;
        }
        out += kQuote;
        // Each quote inside is doubled: the text up to and including it, then the quote again.
        std::size_t from = 0;
        for (std::size_t quote; (quote = field.find(kQuote, from)) != field.npos;
             from = quote + 1) {
            out += field.substr(from, quote + 1 - from);
            out += kQuote;
        }
        out += field.substr(from);
        out += kQuote;
    }
    out += u"\r\n";
}
