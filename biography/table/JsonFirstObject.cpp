#include "biography/table/JsonFirstObject.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Follows the nesting until the first element ends; every callback that returns false stops the
// parser there.
class FirstObjectReader : public nlohmann::json_sax<Json> {
public:
    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool string(string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return scalar(); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        if (depth_ == 2) keys_.push_back(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        keys_.clear();
        return false;
    }

    // The keys, once the first element was read to its end as an object.
    std::vector<std::string> keys() const { return complete_ ? keys_ : std::vector<std::string>{}; }

private:
    // A value outside an object stops the reading: the whole file or the first element is no
    // object.
    bool scalar() const { return depth_ > 1; }
    bool open(bool object) {
        if (depth_ == 0 && object) return false;  // the file is an object, not an array
        if (depth_ == 1 && !object) return false;
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        if (depth_ > 1) return true;
        complete_ = depth_ == 1;  // the first element ended; an array that ends empty did not
        return false;
    }

    int depth_ = 0;
    bool complete_ = false;
    std::vector<std::string> keys_;
};

}  // namespace

std::vector<std::string> FirstObjectKeys(std::string_view file) {
    FirstObjectReader reader;
    Json::sax_parse(file.begin(), file.end(), &reader);
    return reader.keys();
}
