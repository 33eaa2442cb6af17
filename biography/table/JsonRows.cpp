#include <algorithm>
#include <nlohmann/json.hpp>

#include "biography/table/TableRows.h"
#include "common/QtText.h"

// The rows are read while the file is parsed, event by event, so that a key given twice in one
// object is seen before any parser could merge the two, and a number is seen as it is written.

namespace {

using Json = nlohmann::json;

// A value of one of an object's keys, as far as a row needs it.
struct JsonField {
    enum class Kind { String, Number, Other } kind = Kind::Other;
    QString text;  // a string's text, or a number as it is written
    bool integer = false;
};

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ElementPlace(int position) {
    return QStringLiteral("%1 番目の要素").arg(position);
}

class JsonRowReader : public nlohmann::json_sax<Json> {
public:
    JsonRowReader(const QByteArray& file, NumberRegister& numbers, std::vector<TableRow>& out)
        : file_(file), numbers_(numbers), out_(out) {}

    bool null() override { return value({}); }
    bool boolean(bool) override { return value({}); }
    bool number_integer(number_integer_t number) override {
        return value({JsonField::Kind::Number, QString::number(number), true});
    }
    bool number_unsigned(number_unsigned_t number) override {
        return value({JsonField::Kind::Number, QString::number(number), true});
    }
    bool number_float(number_float_t, const string_t& written) override {
        return value({JsonField::Kind::Number, FromUtf8(written), false});
    }
    bool string(string_t& text) override {
        return value({JsonField::Kind::String, FromUtf8(text), false});
    }
    bool binary(binary_t&) override { return value({}); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        key_ = FromUtf8(name);
        if (depth_ == 2 &&
            std::ranges::any_of(fields_, [&](const auto& f) { return f.first == key_; }))
            twice_ = twice_.isEmpty() ? key_ : twice_;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception&) override {
        const qsizetype end = std::min<qsizetype>(static_cast<qsizetype>(position), file_.size());
        RefuseInput(QStringLiteral("%1 行目").arg(1 + QByteArrayView(file_).first(end).count('\n')),
                    QStringLiteral("JSON の書き方が正しくありません。"));
    }

private:
    // A value where it stands: the whole file, an element of the array, or a key's value.
    bool value(JsonField field) {
        if (depth_ == 0) RefuseWhole();
        if (depth_ == 1) {
            ++position_;
            refuseElement(QStringLiteral("オブジェクトではありません。"));
        } else if (depth_ == 2) {
            fields_.emplace_back(key_, std::move(field));
        }
        return true;
    }
    bool open(bool object) {
        if (depth_ == 0 && object) RefuseWhole();
        if (depth_ == 1) {
            ++position_;
            if (object) {
                fields_.clear();
                twice_.clear();
            } else {
                refuseElement(QStringLiteral("オブジェクトではありません。"));
            }
        } else if (depth_ == 2) {
            fields_.emplace_back(key_, JsonField{});
        }
        ++depth_;
        return true;
    }
    bool close() {
        if (--depth_ == 1 && inObject()) finishElement();
        return true;
    }
    // Whether the container just closed at depth 2 was an element's object: elements that are
    // arrays were refused when they opened.
    bool inObject() const { return out_.empty() || out_.back().line != position_; }

    [[noreturn]] static void RefuseWhole() {
        RefuseInput(QStringLiteral("JSON"),
                    QStringLiteral("全体がオブジェクトの配列ではありません。"));
    }
    void refuseElement(const QString& reason) {
        TableRow row;
        row.line = position_;
        row.refusal =
            InputRefused(ElementPlace(position_).toStdU16String(), reason.toStdU16String());
        out_.push_back(std::move(row));
    }

    const JsonField* field(TableColumn column) const {
        const QString key = ColumnName(TableFormat::Json, column);
        const auto found = std::ranges::find(fields_, key, &std::pair<QString, JsonField>::first);
        return found == fields_.end() ? nullptr : &found->second;
    }

    void finishElement() {
        TableRow row;
        row.line = position_;
        try {
            readElement(row);
        } catch (const InputRefused& refusal) {
            row.refusal = refusal;
        }
        out_.push_back(std::move(row));
    }

    int readNumber(const TableRow& row) {
        const QString key = ColumnName(TableFormat::Json, TableColumn::Number);
        const JsonField* number = field(TableColumn::Number);
        if (!number)
            RefuseInput(RowPlace(TableFormat::Json, row),
                        QStringLiteral("キー「%1」がありません。").arg(key));
        const QString place = TablePlace(TableFormat::Json, row, TableColumn::Number);
        const QString& written = number->text;
        const bool digits = !written.isEmpty() && std::ranges::all_of(written, [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
        const bool isNumber = number->kind == JsonField::Kind::Number && digits;
        const bool isDigitString = number->kind == JsonField::Kind::String && digits;
        if (!isNumber && !isDigitString)
            RefuseInput(
                place,
                number->kind == JsonField::Kind::Number
                    ? QStringLiteral("%1 は 0 以上の整数ではありません。").arg(CellExcerpt(written))
                    : QStringLiteral("0 以上の整数か数字だけの文字列ではありません。"));
        bool fits = false;
        const int record = written.toInt(&fits);
        if (!fits || record >= numbers_.count())
            RefuseInput(place, NotInArchive(CellExcerpt(written), numbers_.count()));
        return record;
    }

    void readElement(TableRow& row) {
        if (!twice_.isEmpty())
            RefuseInput(
                QStringLiteral("%1、キー「%2」").arg(ElementPlace(position_), CellExcerpt(twice_)),
                QStringLiteral("同じキーが 2 つあります。"));
        for (const auto& [key, value] : fields_) {
            if (!ColumnNamed(TableFormat::Json, key))
                RefuseInput(
                    QStringLiteral("%1、キー「%2」").arg(ElementPlace(position_), CellExcerpt(key)),
                    QStringLiteral("不明なキーです。"));
        }
        row.number = readNumber(row);
        row.numberCell = QString::number(row.number);
        if (const int earlier = numbers_.claim(row.number, position_))
            RefuseInput(TablePlace(TableFormat::Json, row, TableColumn::Number),
                        QStringLiteral("番号 %1 は %2にもあります。")
                            .arg(row.number)
                            .arg(ElementPlace(earlier)));
        for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
            const JsonField* text = field(kTextColumns[k]);
            if (!text)
                RefuseInput(RowPlace(TableFormat::Json, row),
                            QStringLiteral("キー「%1」がありません。")
                                .arg(ColumnName(TableFormat::Json, kTextColumns[k])));
            if (text->kind != JsonField::Kind::String)
                RefuseInput(TablePlace(TableFormat::Json, row, kTextColumns[k]),
                            QStringLiteral("文字列ではありません。"));
            row.texts[k] = StoredFromCell(text->text);
        }
    }

    const QByteArray& file_;
    NumberRegister& numbers_;
    std::vector<TableRow>& out_;
    int depth_ = 0;
    int position_ = 0;
    QString key_;
    QString twice_;  // the first key given twice in the element
    std::vector<std::pair<QString, JsonField>> fields_;
};

}  // namespace

void ReadJsonRows(const QByteArray& file, NumberRegister& numbers, std::vector<TableRow>& out) {
    JsonRowReader reader(file, numbers, out);
    Json::sax_parse(file.begin(), file.end(), &reader);
}
