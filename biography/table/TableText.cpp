#include <QStringDecoder>
#include <algorithm>

#include "biography/ControlCharacters.h"
#include "biography/Cp932.h"
#include "biography/table/Csv.h"
#include "biography/table/TableRows.h"
#include "common/QtText.h"
#include "common/Utf8.h"

namespace {

constexpr qsizetype kExcerptLength = 40;

bool HasError(QStringDecoder::Encoding encoding, QByteArrayView bytes, QString* text = nullptr) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString decoded = decoder(bytes);
    if (text) *text = std::move(decoded);
    return decoder.hasError();
}

// How many bytes of UTF-8 come before the first that cannot start or go on a sequence; a
// sequence cut off by the end is no fault of a prefix, so the answer grows with the prefix.
qsizetype ValidUtf8Prefix(QByteArrayView bytes) {
    qsizetype good = 0, bad = bytes.size();
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        (void)QString(decoder(bytes.first(middle)));
        (decoder.hasError() ? bad : good) = middle;
    }
    return good;
}

// Refuses UTF-8 bytes with an invalid byte: its row and column, read from the text before it,
// and its offset in the file. The byte is the first of the sequence that cannot be completed,
// which may begin before the byte that breaks it off.
[[noreturn]] void RefuseInvalidUtf8(QByteArrayView bytes, qsizetype skipped) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString before = decoder(bytes.first(ValidUtf8Prefix(bytes)));
    const qsizetype invalid = before.toUtf8().size();
    QString place = QStringLiteral("1 行目、1 列目");
    try {
        CsvReader reader(before, TableSeparator(before));
        std::optional<CsvRow> header = reader.next();
        if (header) {
            reader.nameFields(header->fields);
            CsvRow last = *header;
            while (std::optional<CsvRow> row = reader.next()) last = *std::move(row);
            // After a line end the byte starts the next row, else it is in the last cell read.
            const bool rowEnded = before.endsWith(u'\n');
            const int row = last.row + (rowEnded ? 1 : 0);
            const qsizetype field = rowEnded ? 0 : last.fields.size() - 1;
            place = row > 1 && field < header->fields.size()
                        ? QStringLiteral("%1 行目、列「%2」")
                              .arg(row)
                              .arg(CellExcerpt(header->fields[field]))
                        : QStringLiteral("%1 行目、%2 列目").arg(row).arg(field + 1);
        }
    } catch (const InputRefused& refusal) {
        place = ToQString(refusal.place());  // the byte lies in a quoted cell not yet closed
    }
    const QString byte = QString::number(static_cast<unsigned char>(bytes[invalid]), 16)
                             .toUpper()
                             .rightJustified(2, u'0');
    RefuseInput(place, QStringLiteral("UTF-8 として正しくないバイト 0x%1 があります（ファイルの %2 "
                                      "バイト目）。")
                           .arg(byte)
                           .arg(skipped + invalid + 1));
}

}  // namespace

// The excerpt is a copy of its own: a cell may refer to the text of a file that is let go before
// the message that quotes it.
QString CellExcerpt(const QString& cell) {
    if (cell.size() <= kExcerptLength) return ToQString(EscapeControlCharacters(ViewOf(cell)));
    qsizetype cut = kExcerptLength;
    if (cell[cut - 1].isHighSurrogate()) --cut;
    return ToQString(
               EscapeControlCharacters(ViewOf(cell).substr(0, static_cast<std::size_t>(cut)))) +
           QChar(0x2026);
}

QChar TableSeparator(QStringView text) {
    const qsizetype end = text.indexOf(u'\n');
    return (end < 0 ? text : text.first(end)).contains(u'\t') ? QChar(u'\t') : QChar(u',');
}

QString DecodeTableText(const QByteArray& bytes) {
    for (const auto& [mark, encoding] :
         {std::pair{QByteArrayView("\xFF\xFE"), QStringDecoder::Utf16LE},
          std::pair{QByteArrayView("\xFE\xFF"), QStringDecoder::Utf16BE}}) {
        if (!bytes.startsWith(mark)) continue;
        QString text;
        if (bytes.size() % 2 != 0 || HasError(encoding, QByteArrayView(bytes).sliced(2), &text))
            RefuseInput(QStringLiteral("1 行目"),
                        QStringLiteral("UTF-16 として読めない部分があります。"));
        return text;
    }
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArrayView utf8 = QByteArrayView(bytes).sliced(marked ? 3 : 0);
    const qsizetype headerEnd = utf8.indexOf('\n');
    const auto plain = [](QByteArrayView view) {
        return std::string_view(view.data(), static_cast<std::size_t>(view.size()));
    };
    if (marked || DecodeUtf8(plain(headerEnd < 0 ? utf8 : utf8.first(headerEnd)))) {
        if (std::optional<std::u16string> text = DecodeUtf8(plain(utf8))) return ToQString(*text);
        RefuseInvalidUtf8(utf8, marked ? 3 : 0);
    }
    return ToQString(Cp932ToUnicode(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                    static_cast<std::size_t>(bytes.size())));
}
