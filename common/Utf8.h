#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The text of strict UTF-8 (RFC 3629), or nullopt for bytes that are not: a stray or missing
// continuation byte, an overlong form, a surrogate, or a code above U+10FFFF. A byte-order mark
// is a character like any other.
std::optional<QString> DecodeUtf8(QByteArrayView bytes);
