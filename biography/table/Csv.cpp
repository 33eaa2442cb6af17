#include "biography/table/Csv.h"
#include "common/QtText.h"

#include <algorithm>

#include "common/Failure.h"

namespace {

constexpr QChar kQuote = u'"';
constexpr QChar kCr = u'\r';
constexpr QChar kLf = u'\n';

QString Referring(QStringView part) {
    return QString::fromRawData(part.data(), part.size());
}

bool NeedsQuotes(const QString& field, QChar separator) {
    for (const QChar c : field) {
        if (c == separator || c == kQuote || c == kCr || c == kLf) return true;
    }
    return false;
}

}  // namespace

void CsvReader::refuse(int row, int field, const QString& reason) const {
    const QString place = field < names_.size()
                              ? QStringLiteral("%1 行目、列「%2」").arg(row).arg(names_[field])
                              : QStringLiteral("%1 行目、%2 列目").arg(row).arg(field + 1);
    RefuseInput(place, reason);
}

std::optional<CsvRow> CsvReader::next() {
    if (at_ == text_.size()) return std::nullopt;
    CsvRow row;
    row.line = line_;
    row.row = row_++;
    row.fields.reserve(fieldsPerRow_);
    for (;;) {
        const int field = static_cast<int>(row.fields.size());
        row.fields.append(at_ < text_.size() && text_[at_] == kQuote ? quoted(row.row, field)
                                                                     : unquoted(row.row, field));
        if (at_ < text_.size()) {
            const QChar next = text_[at_++];
            if (next == separator_) continue;
            if (next == kCr) ++at_;  // its LF, which unquoted() and quoted() have made sure of
            ++line_;
        }
        fieldsPerRow_ = row.fields.size();
        return row;
    }
}

// A field up to the comma or line end after it, which it leaves for next().
QString CsvReader::unquoted(int row, int field) {
    const qsizetype start = at_;
    for (; at_ < text_.size(); ++at_) {
        const QChar c = text_[at_];
        if (c == separator_ || c == kLf) break;
        if (c == kQuote)
            refuse(row, field,
                   QStringLiteral("引用符で囲まれていないセルに引用符 \" があります。"));
        if (c == kCr) {
            if (at_ + 1 < text_.size() && text_[at_ + 1] == kLf) break;
            refuse(row, field,
                   QStringLiteral("引用符で囲まれていないセルに CR だけの改行があります。"));
        }
    }
    return Referring(text_.sliced(start, at_ - start));
}

// A field from its opening quote to its closing one; what follows must end the field.
QString CsvReader::quoted(int row, int field) {
    QString value;
    const qsizetype start = ++at_;
    for (;;) {
        const qsizetype quote = text_.indexOf(kQuote, at_);
        if (quote < 0) refuse(row, field, QStringLiteral("引用符 \" が閉じられていません。"));
        const QStringView part = text_.sliced(at_, quote - at_);
        line_ += static_cast<int>(std::count(part.begin(), part.end(), kLf));
        at_ = quote + 1;
        const bool doubled = at_ < text_.size() && text_[at_] == kQuote;
        if (!doubled && start == quote - part.size()) {
            value = Referring(part);  // the whole field, without a doubled quote
            break;
        }
        value += part;
        if (!doubled) break;
        value += kQuote;
        ++at_;
    }
    const bool endsHere = at_ == text_.size() || text_[at_] == separator_ || text_[at_] == kLf ||
                          text_.sliced(at_).startsWith(u"\r\n");
    if (!endsHere) refuse(row, field, QStringLiteral("閉じる引用符 \" の後に文字があります。"));
    return value;
}

void AppendCsvRow(const QStringList& fields, QString& out, QChar separator) {
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (k > 0) out += separator;
        const QString& field = fields[k];
        if (!NeedsQuotes(field, separator)) {
            out += field;
            continue;
        }
        out += kQuote;
        // Each quote inside is doubled: the text up to and including it, then the quote again.
        qsizetype from = 0;
        for (qsizetype quote; (quote = field.indexOf(kQuote, from)) >= 0; from = quote + 1) {
            out += QStringView(field).sliced(from, quote + 1 - from);
            out += kQuote;
        }
        out += QStringView(field).sliced(from);
        out += kQuote;
    }
    out += u"\r\n";
}
