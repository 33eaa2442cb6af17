#pragma once

#include <QString>
#include <string_view>

// The program's UTF-16 text as a QString, where the window, the files and the platform take one.
inline QString ToQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

// The text of a QString as it is, without a copy, for as long as the QString is unchanged.
inline std::u16string_view ViewOf(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
