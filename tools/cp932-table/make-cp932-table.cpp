// Writes biography/Cp932Table.cpp to standard output from the C library's iconv:
//     make-cp932-table > biography/Cp932Table.cpp
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "biography/Cp932Table.h"
#include "tools/cp932-table/IconvCp932.h"

namespace {

std::string Hex(unsigned value) {
    // "0x", four digits and the terminator take seven bytes; the values passed here have at most
    // 16 bits.
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

// The values as lines of twelve, each line indented and every value followed by a comma.
void PutValues(const std::vector<std::string>& values) {
    constexpr std::size_t kPerLine = 12;
    for (std::size_t k = 0; k < values.size(); ++k) {
        std::fputs(k % kPerLine == 0 ? "    " : " ", stdout);
        std::fputs((values[k] + ",").c_str(), stdout);
        // The last value ends its line even when the line is short: 14 values break after k = 11
        // and k = 13. An empty list prints nothing.
        if (k % kPerLine == kPerLine - 1 || k + 1 == values.size()) std::fputs("\n", stdout);
    }
}

// The table marks an undefined code with kNoCharacter, so a code that really read as that
// character could not be told apart from an undefined one; the run stops instead. An empty
// optional compares unequal to the mark, so undefined codes pass the check and get the mark from
// value_or.
std::string Character(IconvCp932& iconv, std::uint16_t code) {
    const std::optional<char16_t> character = iconv.decode(code);
    if (character == cp932::kNoCharacter)
        throw std::runtime_error("iconv reads " + Hex(code) + " as U+FFFF");
    return Hex(character.value_or(cp932::kNoCharacter));
}

// The byte is the index into the array, so a lead byte, which is no character by itself, still
// needs an entry to keep the later ones in place.
void PutSingles(IconvCp932& iconv) {
    std::vector<std::string> values;
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        values.push_back(cp932::IsLeadByte(byte)
                             ? Hex(cp932::kNoCharacter)
                             : Character(iconv, static_cast<std::uint16_t>(byte)));
    }
    std::puts("const std::array<char16_t, 256> kSingles{{");
    PutValues(values);
    std::puts("}};\n");
}

// Rows follow the lead bytes in ascending order, and each has kTrailsPerRow entries, invalid
// trails included. An entry's place is therefore its row times kTrailsPerRow plus trail -
// kFirstTrail; the first trail of the third lead byte lies at 2 * kTrailsPerRow. Leaving out an
// invalid trail would shift all that follow.
void PutPairs(IconvCp932& iconv) {
    std::puts("const std::array<char16_t, kLeadBytes * kTrailsPerRow> kPairs{{");
    for (unsigned lead = 0; lead < 0x100; ++lead) {
        if (!cp932::IsLeadByte(lead)) continue;
        std::vector<std::string> values;
        for (unsigned trail = cp932::kFirstTrail; trail < cp932::kFirstTrail + cp932::kTrailsPerRow;
             ++trail) {
            values.push_back(cp932::IsTrailByte(trail)
                                 ? Character(iconv, static_cast<std::uint16_t>(lead << 8 | trail))
                                 : Hex(cp932::kNoCharacter));
        }
        std::printf("    // lead byte 0x%02X\n", lead);
        PutValues(values);
    }
    std::puts("}};\n");
}

// Every code that iconv reads as a character, ascending.
std::vector<std::uint16_t> DefinedCodes(IconvCp932& iconv) {
    std::vector<std::uint16_t> codes;
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        if (!cp932::IsLeadByte(byte) && iconv.decode(static_cast<std::uint16_t>(byte)))
            codes.push_back(static_cast<std::uint16_t>(byte));
    }
    // The high byte is the lead and the low byte the trail: 0x82A0 is tested as 0x82 and 0xA0.
    for (unsigned code = 0x100; code < 0x10000; ++code) {
        if (cp932::IsLeadByte(code >> 8) && cp932::IsTrailByte(code & 0xFF) &&
            iconv.decode(static_cast<std::uint16_t>(code)))
            codes.push_back(static_cast<std::uint16_t>(code));
    }
    return codes;
}

// Lists where the two directions disagree, in two ascending tables: codes whose character is not
// written back as the same code, and characters whose code reads as something else.
void PutSpellings(IconvCp932& iconv) {
    std::vector<std::string> notWrittenBack;
    for (const std::uint16_t code : DefinedCodes(iconv)) {
        // The inner dereference relies on DefinedCodes returning only codes that decode. When two
        // codes read as one character, encode can give back just one of them, and the other is
        // listed; so is a code whose character encode refuses.
        if (iconv.encode(*iconv.decode(code)) != code) notWrittenBack.push_back(Hex(code));
    }
    std::vector<std::string> writtenOnly;
    // The counter is wider than char16_t because a 16-bit one would wrap to 0 before reaching
    // 0x10000 and the loop would not end.
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF) continue;
        const std::optional<std::uint16_t> code = iconv.encode(static_cast<char16_t>(unit));
        if (code && iconv.decode(*code) != unit)
            writtenOnly.push_back("{" + Hex(unit) + ", " + Hex(*code) + "}");
    }
    std::puts("const std::uint16_t kNotWrittenBackCodes[] = {");
    PutValues(notWrittenBack);
    std::puts("};\n");
    std::puts("const WrittenOnly kWrittenOnlyCharacters[] = {");
    PutValues(writtenOnly);
    std::puts("};\n");
}

}  // namespace

int main() {
    try {
        // Constructed inside the try, so that a missing CP932 is reported below and ends with
        // status 1.
        IconvCp932 iconv;
        std::puts(
            "// Written by tools/cp932-table/make-cp932-table from the C library's iconv: write "
            "it\n"
            "// again with that tool, never by hand.\n"
            "#include \"biography/Cp932Table.h\"\n\n"
            "namespace cp932 {\n\n"
            "// clang-format off");
        PutSingles(iconv);
        PutPairs(iconv);
        std::puts("namespace {\n");
        PutSpellings(iconv);
        // The spans take their lengths from the arrays, so no count has to be kept in step with
        // the lists.
        std::puts(
            "}  // namespace\n"
            "// clang-format on\n\n"
            "const std::span<const std::uint16_t> kNotWrittenBack = kNotWrittenBackCodes;\n"
            "const std::span<const WrittenOnly> kWrittenOnly = kWrittenOnlyCharacters;\n\n"
            "}  // namespace cp932");
        return 0;
    } catch (const std::exception& failure) {
        // The message goes to standard error because standard output is the generated source.
        // Lines already printed stay there, so status 1 is what tells a caller that the output is
        // incomplete.
        std::fprintf(stderr, "make-cp932-table: %s\n", failure.what());
        return 1;
    }
}
