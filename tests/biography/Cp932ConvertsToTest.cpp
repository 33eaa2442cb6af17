#include <gtest/gtest.h>

#include <array>

#include "biography/Cp932.h"

namespace {

// clang-format off
const std::array<Bytes, 8> kStored{{
    {},
    {'a', 'b', '\n'},
    {0x94, 0xD4, 0x8D, 0x86},        // two-byte codes
    {0xED, 0x40, 0x87, 0x90},        // codes with a second spelling
    {0x85, 0x40, 0x80, 0xA0, 0xFD},  // undefined: escapes of plane 15, two units each
    {'x', 0x81},                     // a lead byte without its trail
    {0x81, 0x05},                    // a lead byte before a byte that is no trail
    {0xB1, 0xDE, 0x5C, 0x7E},        // half-width katakana, backslash and tilde
}};
// clang-format on

TEST(Cp932ConvertsTo, AgreesWithTheConversion) {
    for (const Bytes& stored : kStored) {
        const QString text = Cp932ToUnicode(stored.data(), stored.size());
        EXPECT_TRUE(Cp932ConvertsTo(stored.data(), stored.size(), text)) << text.toStdString();
        EXPECT_FALSE(Cp932ConvertsTo(stored.data(), stored.size(), text + u'a'));
        if (text.isEmpty()) continue;
        EXPECT_FALSE(Cp932ConvertsTo(stored.data(), stored.size(), text.chopped(1)));
        QString changed = text;
        changed[changed.size() - 1] = QChar(changed.back().unicode() ^ 1);
        EXPECT_FALSE(Cp932ConvertsTo(stored.data(), stored.size(), changed));
    }
}

}  // namespace
