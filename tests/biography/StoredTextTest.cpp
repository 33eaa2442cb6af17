/*
 * Checks that editing a stored name or text field keeps the bytes of the characters that stay. A
 * character with two spellings keeps the stored one when the text around it changes, and a name's
 * starred surname is written as codes of its own. The tests seed a field with bytes, set a text,
 * then compare the resulting bytes and the text read back.
 */
#include "biography/StoredText.h"

#include <gtest/gtest.h>

#include <array>

namespace {

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

const Bytes kFirstCodes{0xEC, 0x8C, 0xEC, 0x8D, 0xEC, 0x8E};   // *朧月霞城
const Bytes kSecondCodes{0xEC, 0x8F, 0xEC, 0x8D, 0xEC, 0x8E};  // *白露霜庵
// Typing this character afresh gives 0xFA 0x5C, so finding 0xED 0x40 after an edit shows that the
// old bytes were kept.
const Bytes kKou{0xED, 0x40};                                  // 纊 in its second spelling

struct NameEdit {
    const char* what;
    Bytes stored;
    std::u16string text;
    Bytes expected;
};

// clang-format off
const std::array<NameEdit, 5> kNameEdits{{
    {"append after a surname", Join({kFirstCodes, kKou}), u"*朧月霞城纊あ", Join({kFirstCodes, kKou, {0x82, 0xA0}})},
    {"the other surname",      Join({kFirstCodes, kKou}), u"*白露霜庵纊",   Join({kSecondCodes, kKou})},
    {"surname spelt out",      Join({kFirstCodes, kKou}), u"朧月霞城纊",    Join({{0x9E, 0x4F, 0x8C, 0x8E, 0x89, 0xE0, 0x8F, 0xE9}, kKou})},
    {"surname put in front",   kKou,                      u"*朧月霞城纊",   Join({kFirstCodes, kKou})},
    {"a surname alone",        {},                        u"*白露霜庵",     kSecondCodes},
}};
// clang-format on

class NameEditTest : public testing::TestWithParam<NameEdit> {};

TEST_P(NameEditTest, KeepsTheStoredRestAndWritesTheSurnameCodes) {
    const NameEdit& c = GetParam();
    RecordName name(c.stored);
    EXPECT_TRUE(name.setText(c.text)) << c.what;
    EXPECT_EQ(name.bytes(), c.expected) << c.what;
    EXPECT_EQ(name.text(), c.text) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Names, NameEditTest, testing::ValuesIn(kNameEdits));

TEST(StoredTextTest, TellsWhetherTheStoredBytesChanged) {
    RecordText field(Join({kKou, {'\\'}}));
    EXPECT_EQ(field.text(), u"纊\\");
    EXPECT_FALSE(field.setText(u"纊\\"));
    // ¥ has no code of its own: it is written as 0x5C, so nothing changes, and the field reads
    // as what it holds.
    EXPECT_FALSE(field.setText(u"纊¥"));
    EXPECT_EQ(field.text(), u"纊\\");
    EXPECT_EQ(field.bytes(), Join({kKou, {'\\'}}));

    // The first 纊 keeps its stored 0xED 0x40, while the added one gets 0xFA 0x5C.
    EXPECT_TRUE(field.setText(u"纊\\纊"));
    EXPECT_EQ(field.bytes(), Join({kKou, {'\\', 0xFA, 0x5C}}));
    EXPECT_TRUE(field.setText(std::u16string()));
    EXPECT_TRUE(field.isEmpty());
}

TEST(StoredTextTest, FieldsAreEqualWhenTheirBytesAre) {
    RecordText typed;
    typed.setText(u"纊");
    const RecordText stored(kKou);
    // Both read as 纊, but the typed field holds 0xFA 0x5C and the stored one 0xED 0x40, so
    // comparing texts would not tell them apart.
    EXPECT_EQ(typed.text(), stored.text());
    EXPECT_FALSE(typed == stored);
    EXPECT_TRUE(RecordText(kKou) == stored);
}

}  // namespace
