#include "biography/table/JsonRows.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "biography/table/CellNumber.h"
#include "biography/table/TableCell.h"
#include "common/Decimal.h"
#include "common/Failure.h"
#include "common/Utf8.h"

// The rows are read while the file is parsed, event by event, so that a key given twice in one
// object is seen before any parser could merge the two, and a number is seen as it is written.

namespace {

using Json = nlohmann::json;

// A value of one of an object's keys, as far as a row needs it.
struct JsonField {
    // Other stands for null, booleans and nested containers, which no column accepts.
    enum class Kind { String, Number, Other } kind = Kind::Other;
    std::u16string text;  // a string's text, or a number as it is written
    bool integer = false;
};

// The parser has checked the UTF-8 of the strings it gives.
std::u16string FromUtf8(const std::string& text) {
    return DecodeUtf8(std::string_view(text)).value();
}

std::u16string ElementPlace(int position) {
    return DecimalText(position) + u" 番目の要素";
}

std::u16string KeyPlace(int position, std::u16string_view key) {
    return ElementPlace(position) + u"、キー「" + CellExcerpt(key) + u"」";
}

class JsonRowReader : public nlohmann::json_sax<Json> {
public:
    JsonRowReader(std::string_view file, NumberRegister& numbers, std::vector<TableRow>& out,
                  std::list<std::u16string>& texts)
        : file_(file), numbers_(numbers), out_(out), texts_(texts) {}

    bool null() override { return value({}); }
    bool boolean(bool) override { return value({}); }
    bool number_integer(number_integer_t number) override {
        return value({JsonField::Kind::Number, DecimalText(number), true});
    }
    bool number_unsigned(number_unsigned_t number) override {
        return value({JsonField::Kind::Number, DecimalText(number), true});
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
        if (depth_ == 2 && std::any_of(fields_.begin(), fields_.end(),
                                       [&](const auto& f) { return f.first == key_; }))
            twice_ = twice_.empty() ? key_ : twice_;
        return true;
    }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) override {
        RefuseJsonSyntax(file_, position, lastToken, error.id);
    }

private:
    // A value where it stands: the whole file, an element of the array, or a key's value.
    bool value(JsonField field) {
        if (depth_ == 0) RefuseWhole();
        if (depth_ == 1) {
            // Refused elements take a place too, so that the places in messages match the file: in
            // [5, {}] the object is element 2.
            ++position_;
            refuseElement(u"オブジェクトではありません。");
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
                // The events inside the refused array still come and may fill fields_; close()
                // makes no row of them, and the next object clears them.
                refuseElement(u"オブジェクトではありません。");
            }
        } else if (depth_ == 2) {
            // The nested container is noted under its key as Other, so that a known column is
            // refused for its type and not as missing. What it holds lies deeper, where value()
            // ignores it.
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
        RefuseInput(u"JSON", u"全体がオブジェクトの配列ではありません。");
    }
    void refuseElement(std::u16string_view reason) {
        TableRow row;
        row.line = position_;
        row.refusal = InputRefused(ElementPlace(position_), std::u16string(reason));
        out_.push_back(std::move(row));
    }

    const JsonField* field(TableColumn column) const {
        const std::u16string_view key = ColumnName(TableFormat::Json, column);
        const auto found = std::find_if(fields_.begin(), fields_.end(),
                                        [&](const auto& f) { return f.first == key; });
        return found == fields_.end() ? nullptr : &found->second;
    }

    void finishElement() {
        TableRow row;
        row.line = position_;
        // readElement() fills row by reference, so a refusal keeps what was read before it, such
        // as the number. It stops at the element's first fault.
        try {
            readElement(row);
        } catch (const InputRefused& refusal) {
            row.refusal = refusal;
        }
        out_.push_back(std::move(row));
    }

    int readNumber(const TableRow& row) {
        const JsonField* number = field(TableColumn::Number);
        if (!number)
            RefuseInput(RowPlace(TableFormat::Json, row),
                        u"キー「" +
                            std::u16string(ColumnName(TableFormat::Json, TableColumn::Number)) +
                            u"」がありません。");
        const std::u16string place = TablePlace(TableFormat::Json, row, TableColumn::Number);
        const std::u16string& written = number->text;
        const bool digits = IsDigits(written);
        // Both 12 and "12" pass. A number such as -1 fails on its sign and is quoted in the
        // message, while a string or another kind gets the general one.
        const bool isNumber = number->kind == JsonField::Kind::Number && digits;
        const bool isDigitString = number->kind == JsonField::Kind::String && digits;
        if (!isNumber && !isDigitString)
            RefuseInput(place, number->kind == JsonField::Kind::Number
                                   ? CellExcerpt(written) + u" は 0 以上の整数ではありません。"
                                   : u"0 以上の整数か数字だけの文字列ではありません。");
        return RecordNumberOf(written, numbers_, place);
    }

    void readElement(TableRow& row) {
        // Repeated keys are refused first, so that field() can take the first match as the only
        // one.
        if (!twice_.empty()) RefuseInput(KeyPlace(position_, twice_), u"同じキーが 2 つあります。");
        for (const auto& [key, value] : fields_) {
            if (!ColumnNamed(TableFormat::Json, key))
                RefuseInput(KeyPlace(position_, key), u"不明なキーです。");
        }
        row.number = readNumber(row);
        // texts_ is a list, so this string stays where it is while more are added. It is made from
        // the number, not the file's text: "0012" becomes 12.
        row.numberCell = texts_.emplace_back(DecimalText(row.number));
        // Positions start at 1, which leaves 0 to mean that no earlier element has the number. The
        // claim comes before the texts are checked, so an element refused for a text has already
        // claimed its number.
        if (const int earlier = numbers_.claim(row.number, position_))
            RefuseInput(TablePlace(TableFormat::Json, row, TableColumn::Number),
                        u"番号 " + DecimalText(row.number) + u" は " + ElementPlace(earlier) +
                            u"にもあります。");
        for (std::size_t k = 0; k < kTextColumns.size(); ++k) {
            const JsonField* text = field(kTextColumns[k]);
            if (!text)
                RefuseInput(RowPlace(TableFormat::Json, row),
                            u"キー「" +
                                std::u16string(ColumnName(TableFormat::Json, kTextColumns[k])) +
                                u"」がありません。");
            if (text->kind != JsonField::Kind::String)
                RefuseInput(TablePlace(TableFormat::Json, row, kTextColumns[k]),
                            u"文字列ではありません。");
            row.texts[k] = texts_.emplace_back(StoredFromCell(text->text));
        }
    }

    std::string_view file_;
    NumberRegister& numbers_;
    std::vector<TableRow>& out_;
    std::list<std::u16string>& texts_;
    int depth_ = 0;
    int position_ = 0;
    std::u16string key_;
    std::u16string twice_;  // the first key given twice in the element
    std::vector<std::pair<std::u16string, JsonField>> fields_;
};

}  // namespace

void RefuseJsonSyntax(std::string_view file, std::size_t position, const std::string& lastToken,
                      int error) {
    constexpr int kNumberOverflow = 406;
    const std::string_view read = file.substr(0, std::min(position, file.size()));
    const std::u16string place =
        DecimalText(1 + std::count(read.begin(), read.end(), '\n')) + u" 行目";
    if (error == kNumberOverflow)
        RefuseInput(place, u"数 " + CellExcerpt(DecodeUtf8(lastToken).value_or(u"?")) +
                               u" は大きすぎて読めません。");
    RefuseInput(place, u"JSON の書き方が正しくありません。");
}

void ReadJsonRows(std::string_view file, NumberRegister& numbers, std::vector<TableRow>& out,
                  std::list<std::u16string>& texts) {
    JsonRowReader reader(file, numbers, out, texts);
    // The result is not needed, since the handlers return true or throw. Rows appended before an
    // exception stay in out.
    Json::sax_parse(file.begin(), file.end(), &reader);
}
