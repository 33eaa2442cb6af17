#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/Bytes.h"

// A text field of a record as the archive stores it: its code page 932 bytes, from which its
// text is converted when it is first asked for. The fields read from one block share the
// block's bytes; an edited field holds bytes of its own. An unchanged field is written back byte
// for byte, and an edit keeps the stored bytes of every character outside the part that changed.
//
// Spelling says how the field's bytes spell its text: PlainSpelling for every field but the
// name, NameSpelling for the name with its two special surnames.
template <class Spelling>
class StoredText {
public:
    StoredText() = default;
    // A field as read: its stored bytes, without its terminator.
    explicit StoredText(const Bytes& stored)
        : StoredText(std::make_shared<const Bytes>(stored), 0, stored.size()) {}
    // A field as read from a larger buffer that it shares with the other fields read from it:
    // size bytes from offset.
    StoredText(std::shared_ptr<const Bytes> buffer, std::size_t offset, std::size_t size)
        : buffer_(std::move(buffer)),
          offset_(static_cast<std::uint32_t>(offset)),
          size_(static_cast<std::uint32_t>(size)) {}
    // A copy keeps the text already converted, as its own.
    StoredText(const StoredText& other)
        : buffer_(other.buffer_),
          offset_(other.offset_),
          size_(other.size_),
          text_(other.text_ ? std::make_unique<std::u16string>(*other.text_) : nullptr) {}
    StoredText& operator=(const StoredText& other) {
        if (this != &other) *this = StoredText(other);
        return *this;
    }
    StoredText(StoredText&&) noexcept = default;
    StoredText& operator=(StoredText&&) noexcept = default;
    ~StoredText() = default;

    std::span<const std::uint8_t> stored() const {
        return buffer_ ? std::span<const std::uint8_t>(buffer_->data() + offset_, size_)
                       : std::span<const std::uint8_t>();
    }
    Bytes bytes() const { return Bytes(stored().begin(), stored().end()); }
    bool isEmpty() const { return size_ == 0; }

    // The text as Windows shows the bytes; bytes that decode to nothing appear as the
    // private-use escapes of Cp932ToUnicode.
    const std::u16string& text() const {
        if (!text_) text_ = std::make_unique<std::u16string>(Spelling::Decode(stored()));
        return *text_;
    }

    // Gives the field the text: the characters it shares with the old text at the start and at
    // the end keep their stored bytes, and only the characters between them are encoded, in
    // Windows' spelling (AppendCp932Edit). Afterwards text() is what the new bytes read as. True
    // when the stored bytes changed, false when the field is as it was.
    bool setText(std::u16string_view text) {
        if (text == this->text()) return false;
        Bytes edited = Spelling::Edit(stored(), text);
        if (std::equal(edited.begin(), edited.end(), stored().begin(), stored().end()))
            return false;
        size_ = static_cast<std::uint32_t>(edited.size());
        offset_ = 0;
        buffer_ = edited.empty() ? nullptr : std::make_shared<const Bytes>(std::move(edited));
        text_ = std::make_unique<std::u16string>(Spelling::Decode(stored()));
        return true;
    }

    friend bool operator==(const StoredText& a, const StoredText& b) {
        const std::span<const std::uint8_t> x = a.stored(), y = b.stored();
        return std::equal(x.begin(), x.end(), y.begin(), y.end());
    }

private:
    std::shared_ptr<const Bytes> buffer_;
    std::uint32_t offset_ = 0;
    std::uint32_t size_ = 0;
    // The text once converted: until then a field holds no more than where its bytes are, which
    // keeps the records of a whole archive small.
    mutable std::unique_ptr<std::u16string> text_;
};

// Code page 932 text, nothing else.
struct PlainSpelling {
    static std::u16string Decode(std::span<const std::uint8_t> bytes);
    static Bytes Edit(std::span<const std::uint8_t> bytes, std::u16string_view text);
};

// Code page 932 text, except that a name whose first six bytes are the three codes of a special
// surname reads as the asterisk and the surname, and a name whose text begins with those five
// characters is written with the codes.
struct NameSpelling {
    static std::u16string Decode(std::span<const std::uint8_t> bytes);
    static Bytes Edit(std::span<const std::uint8_t> bytes, std::u16string_view text);
};

using RecordText = StoredText<PlainSpelling>;
using RecordName = StoredText<NameSpelling>;
