#pragma once

// The calls of the table code into parts of the program that still speak QString, each with the
// plain form that those parts will have; the table code itself uses only the plain forms.

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>
#include <string>
#include <string_view>

#include "biography/ControlCharacters.h"
#include "biography/Cp932.h"
#include "common/BlankText.h"
#include "common/Failure.h"

namespace qt_bridge {

inline QString ToQt(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

inline std::u16string_view View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline std::optional<std::u16string> Plain(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return text->toStdU16String();
}

}  // namespace qt_bridge

[[noreturn]] inline void RefuseInput(std::u16string_view place, std::u16string_view reason) {
    RefuseInput(qt_bridge::ToQt(place), qt_bridge::ToQt(reason));
}

inline InputRefused MakeRefusal(std::u16string_view place, std::u16string_view reason) {
    return InputRefused(qt_bridge::ToQt(place), qt_bridge::ToQt(reason));
}

inline std::u16string PlaceOf(const InputRefused& refusal) {
    return refusal.place().toStdU16String();
}

inline bool IsBlank(std::u16string_view text) {
    return IsBlank(qt_bridge::ToQt(text));
}

inline std::u16string EscapeControlCharacters(std::u16string_view text) {
    return EscapeControlCharacters(qt_bridge::ToQt(text)).toStdU16String();
}

inline std::optional<std::u16string> ControlCharacterRefusal(std::u16string_view name) {
    return qt_bridge::Plain(ControlCharacterRefusal(qt_bridge::ToQt(name)));
}

inline std::optional<std::u16string> FirstUnstorableCharacter(std::u16string_view text) {
    return qt_bridge::Plain(FirstUnstorableCharacter(qt_bridge::ToQt(text)));
}

inline std::u16string Cp932Text(std::string_view bytes) {
    return Cp932ToUnicode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())
        .toStdU16String();
}

inline std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    std::u16string text(static_cast<std::size_t>(utf8.requiredSpace(view.size())), u'\0');
    const QChar* const end = utf8.appendToBuffer(reinterpret_cast<QChar*>(text.data()), view);
    if (utf8.hasError()) return std::nullopt;
    text.resize(static_cast<std::size_t>(end - reinterpret_cast<const QChar*>(text.data())));
    return text;
}

// How many bytes at the start of bytes are whole characters of strict UTF-8: the offset of the
// first byte of the first sequence that is invalid or cut off by the end.
inline std::size_t Utf8Prefix(std::string_view bytes) {
    const QByteArrayView all(bytes.data(), static_cast<qsizetype>(bytes.size()));
    qsizetype good = 0, bad = all.size() + 1;
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        (void)QString(decoder(all.first(middle)));
        (decoder.hasError() ? bad : good) = middle;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return static_cast<std::size_t>(QString(decoder(all.first(good))).toUtf8().size());
}

// Appends text as UTF-8; a lone surrogate becomes U+FFFD.
inline void AppendUtf8(std::u16string_view text, std::string& out) {
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const QStringView view(text.data(), static_cast<qsizetype>(text.size()));
    const std::size_t size = out.size();
    out.resize(size + static_cast<std::size_t>(utf8.requiredSpace(view.size())));
    out.resize(static_cast<std::size_t>(utf8.appendToBuffer(out.data() + size, view) - out.data()));
}

inline std::string ToUtf8(std::u16string_view text) {
    std::string out;
    AppendUtf8(text, out);
    return out;
}

// A stored field's text, and its edit as the window's (StoredText::text(), setText()).
template <class Field>
std::u16string_view TextOf(const Field& field) {
    return qt_bridge::View(field.text());
}
template <class Field>
bool SetTextOf(Field& field, std::u16string_view text) {
    return field.setText(qt_bridge::ToQt(text));
}
