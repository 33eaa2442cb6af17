#pragma once

#include <QString>

#include "common/Bytes.h"

// A text field of a record as the archive stores it: its code page 932 bytes, from which its
// text is converted when it is first asked for. An unchanged field is written back byte for
// byte, and an edit keeps the stored bytes of every character outside the part that changed.
//
// Spelling says how the field's bytes spell its text: PlainSpelling for every field but the
// name, NameSpelling for the name with its two special surnames.
template <class Spelling>
class StoredText {
public:
    StoredText() = default;
    // A field as read: its stored bytes, without its terminator.
    explicit StoredText(Bytes stored) : bytes_(std::move(stored)) {}

    const Bytes& bytes() const { return bytes_; }
    bool isEmpty() const { return bytes_.empty(); }

    // The text as Windows shows the bytes; bytes that decode to nothing appear as the
    // private-use escapes of Cp932ToUnicode.
    const QString& text() const {
        if (!decoded_) {
            text_ = Spelling::Decode(bytes_);
            decoded_ = true;
        }
        return text_;
    }

    // Gives the field the text: the characters it shares with the old text at the start and at
    // the end keep their stored bytes, and only the characters between them are encoded, in
    // Windows' spelling (AppendCp932Edit). Afterwards text() is what the new bytes read as. True
    // when the stored bytes changed, false when the field is as it was.
    bool setText(const QString& text) {
        if (text == this->text()) return false;
        Bytes edited = Spelling::Edit(bytes_, text);
        if (edited == bytes_) return false;
        bytes_ = std::move(edited);
        text_ = Spelling::Decode(bytes_);
        return true;
    }

    friend bool operator==(const StoredText& a, const StoredText& b) {
        return a.bytes_ == b.bytes_;
    }

private:
    Bytes bytes_;
    mutable QString text_;
    mutable bool decoded_ = false;
};

// Code page 932 text, nothing else.
struct PlainSpelling {
    static QString Decode(const Bytes& bytes);
    static Bytes Edit(const Bytes& bytes, const QString& text);
};

// Code page 932 text, except that a name whose first six bytes are the three codes of a special
// surname reads as the asterisk and the surname, and a name whose text begins with those five
// characters is written with the codes.
struct NameSpelling {
    static QString Decode(const Bytes& bytes);
    static Bytes Edit(const Bytes& bytes, const QString& text);
};

using RecordText = StoredText<PlainSpelling>;
using RecordName = StoredText<NameSpelling>;
