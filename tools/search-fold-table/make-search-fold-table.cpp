// Writes biography/SearchFoldTable.cpp to standard output from Qt's Unicode tables:
//     make-search-fold-table > biography/SearchFoldTable.cpp
#include <QList>
#include <QString>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "biography/SearchFoldTable.h"

namespace {

// Four digits up to 0xFFFF and five or more above it: 0x3042, but 0x1F600.
std::string Hex(char32_t value) {
    char text[12];
    std::snprintf(text, sizeof text, value > 0xFFFF ? "0x%05X" : "0x%04X",
                  static_cast<unsigned>(value));
    return text;
}

// The values as lines of at most 100 columns, each line indented and every value followed by a
// comma.
void PutValues(const std::vector<std::string>& values) {
    std::string line;
    for (const std::string& value : values) {
        // The 2 stands for the space before the value and the comma after it. With 90 columns
        // used, a value of 8 fits at exactly 100 and one of 9 starts a new line. The check for an
        // empty line keeps a blank line from being printed before an overlong value.
        if (!line.empty() && line.size() + value.size() + 2 > 100) {
            std::puts(line.c_str());
            line.clear();
        }
        line += (line.empty() ? "    " : " ") + value + ",";
    }
    if (!line.empty()) std::puts(line.c_str());
}

// Built from UCS-4 because a character above U+FFFF takes two QChars.
QString Of(char32_t character) {
    return QString::fromUcs4(&character, 1);
}

bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0xAC00 && c <= 0xD7A3);
}

// Walks all code points in ascending order and lists only those that folding changes: U+0041 gives
// {0x0041, 0x0061}, while U+0061 folds to itself and gets no entry. Each entry maps one character
// to one, the first of its folding.
void PutCaseFolds() {
    std::vector<std::string> values;
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const QString folded = Of(c).toCaseFolded();
        if (folded != Of(c))
            values.push_back("{" + Hex(c) + ", " + Hex(folded.toUcs4().front()) + "}");
    }
    std::puts("const CaseFold kCaseFoldsOfCharacters[] = {");
    PutValues(values);
    std::puts("};\n");
}

// Returns the compatibility decomposition as an initializer of two units, the second 0 when there
// is only one: U+3000 gives {0x0020, 0x0000}, and U+FFE3 would give {0x0020, 0x0304}. It also adds
// the units to alphabet, so the calls for all forms must come before the search for compositions.
std::string DecompositionOf(char16_t form, std::set<char16_t>& alphabet) {
    const QString decomposed = QString(QChar(form)).normalized(QString::NormalizationForm_KD);
    if (decomposed.size() > 2) throw std::runtime_error("a form decomposes to three characters");
    for (const QChar c : decomposed) alphabet.insert(c.unicode());
    return "{" + Hex(decomposed[0].unicode()) + ", " +
           Hex(decomposed.size() > 1 ? decomposed[1].unicode() : 0) + "}";
}

}  // namespace

int main() {
    try {
        std::puts(
            "// Written by tools/search-fold-table/make-search-fold-table from Qt's Unicode "
            "tables:\n"
            "// write it again with that tool, never by hand.\n"
            "#include \"biography/SearchFoldTable.h\"\n\n"
            "namespace searchfold {\n\n"
            "// clang-format off\n"
            "namespace {\n");
        PutCaseFolds();
        std::puts("}  // namespace\n");

        std::set<char16_t> alphabet;
        // The returned text brings its own braces, which complete the declaration.
        std::printf("const Decomposition kFullWidthSpace%s;\n\n",
                    DecompositionOf(0x3000, alphabet).c_str());
        std::vector<std::string> forms;
        // The position in the array stands for the form: entry k belongs to kFirstForm + k, so
        // none may be skipped.
        for (unsigned k = 0; k < searchfold::kForms; ++k)
            forms.push_back(
                DecompositionOf(static_cast<char16_t>(searchfold::kFirstForm + k), alphabet));
        std::puts("const std::array<Decomposition, kForms> kFormDecompositions{{");
        PutValues(forms);
        std::puts("}};\n");

        // Compositions of the decomposed characters and of what they compose to, until nothing new
        // composes.
        std::map<std::pair<char16_t, char16_t>, char16_t> compositions;
        std::set<char16_t> composed;
        for (bool grew = true; grew;) {
            grew = false;
            // A fresh copy for each round, so that composed can grow while the loops run. What it
            // gains is tried as a first character in the next round; second characters come from
            // alphabet alone.
            std::set<char16_t> firsts = alphabet;
            firsts.insert(composed.begin(), composed.end());
            for (const char16_t first : firsts) {
                for (const char16_t second : alphabet) {
                    // Pairs with a Hangul character stay out of the table, so a reader of
                    // kCompositions finds no entry for them.
                    if (IsHangul(first) || IsHangul(second)) continue;
                    const QString pair = QString(QChar(first)) + QChar(second);
                    const QString nfc = pair.normalized(QString::NormalizationForm_C);
                    // A pair that does not compose stays two units long. U+30AB with U+3099
                    // becomes the single U+30AC and is kept.
                    if (nfc.size() != 1) continue;
                    // Later rounds meet the old pairs again, and emplace then reports nothing new.
                    // Only a result not seen before calls for another round, since a new pair with
                    // a known result adds no new first character. As results are 16-bit units, the
                    // rounds come to an end.
                    if (compositions.emplace(std::pair{first, second}, nfc[0].unicode()).second &&
                        composed.insert(nfc[0].unicode()).second)
                        grew = true;
                }
            }
        }
        std::set<char16_t> all = alphabet;
        all.insert(composed.begin(), composed.end());
        std::puts("namespace {\n");
        std::vector<std::string> classes;
        for (const char16_t c : all) {
            // Class 0 is left out, so a character missing from this table is to be read as class
            // 0.
            if (const int ccc = QChar(c).combiningClass())
                classes.push_back("{" + Hex(c) + ", " + std::to_string(ccc) + "}");
        }
        std::puts("const CombiningClass kCombiningClassesOfCharacters[] = {");
        PutValues(classes);
        std::puts("};\n");
        std::vector<std::string> pairs;
        // The map is ordered by first and then second character, so the table comes out sorted
        // that way.
        for (const auto& [pair, result] : compositions)
            pairs.push_back("{" + Hex(pair.first) + ", " + Hex(pair.second) + ", " + Hex(result) +
                            "}");
        std::puts("const Composition kCompositionsOfCharacters[] = {");
        PutValues(pairs);
        std::puts("};\n");
        std::puts(
            "}  // namespace\n"
            "// clang-format on\n\n"
            "const std::span<const CaseFold> kCaseFolds = kCaseFoldsOfCharacters;\n"
            "const std::span<const CombiningClass> kCombiningClasses = "
            "kCombiningClassesOfCharacters;\n"
            "const std::span<const Composition> kCompositions = kCompositionsOfCharacters;\n\n"
            "}  // namespace searchfold");
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make-search-fold-table: %s\n", failure.what());
        return 1;
    }
}
