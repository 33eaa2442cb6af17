// The search's folding against Qt's Unicode normalisation and case folding, which its tables are
// written from: every character alone, every pair of width forms, every run of three half-width
// Hangul letters, and many random texts of width forms, marks, letters and surrogates.
#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <vector>

#include "biography/NameList.h"
#include "biography/SearchFoldTable.h"
#include "common/desktop/QtText.h"

namespace {

// The folding as Qt spells it: each run of width forms in compatibility composition, then letter
// case folded.
QString QtFold(const QString& text) {
    QString folded;
    for (qsizetype begin = 0; begin < text.size();) {
        const bool widthForms = searchfold::IsWidthForm(text[begin].unicode());
        qsizetype end = begin + 1;
        while (end < text.size() && searchfold::IsWidthForm(text[end].unicode()) == widthForms)
            ++end;
        const QString run = text.mid(begin, end - begin);
        folded += widthForms ? run.normalized(QString::NormalizationForm_KC) : run;
        begin = end;
    }
    return folded.toCaseFolded();
}

void ExpectFoldedAsQtDoes(const QString& text) {
    EXPECT_EQ(ToQString(FoldForSearch(ViewOf(text))), QtFold(text))
        << text.toStdString() << " ("
        << QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)
               .toHex()
               .toStdString()
        << ")";
}

std::vector<char16_t> WidthForms() {
    std::vector<char16_t> forms{0x3000};
    for (char16_t form = 0xFF00; form <= 0xFFEF; ++form) forms.push_back(form);
    return forms;
}

TEST(SearchFoldAgainstQtTest, EveryCharacterAlone) {
    for (char32_t character = 0; character < 0x110000; ++character) {
        if (character >= 0xD800 && character <= 0xDFFF) continue;
        const QString text = QString::fromUcs4(&character, 1);
        if (ToQString(FoldForSearch(ViewOf(text))) != QtFold(text)) ExpectFoldedAsQtDoes(text);
    }
}

TEST(SearchFoldAgainstQtTest, EveryPairOfWidthForms) {
    const std::vector<char16_t> forms = WidthForms();
    for (const char16_t first : forms) {
        for (const char16_t second : forms) {
            const QString text = QString(QChar(first)) + QChar(second);
            if (ToQString(FoldForSearch(ViewOf(text))) != QtFold(text)) ExpectFoldedAsQtDoes(text);
        }
    }
}

TEST(SearchFoldAgainstQtTest, EveryRunOfThreeHalfWidthHangulLetters) {
    for (char16_t a = 0xFFA0; a <= 0xFFDC; ++a) {
        for (char16_t b = 0xFFA0; b <= 0xFFDC; ++b) {
            for (char16_t c = 0xFFA0; c <= 0xFFDC; ++c) {
                const QString text = QString(QChar(a)) + QChar(b) + QChar(c);
                if (ToQString(FoldForSearch(ViewOf(text))) != QtFold(text))
                    ExpectFoldedAsQtDoes(text);
            }
        }
    }
}

TEST(SearchFoldAgainstQtTest, RandomTexts) {
    // The width forms and what their folding makes, marks, letters that fold, and kanji.
    std::vector<char16_t> alphabet = WidthForms();
    for (const char16_t c :
         {u'A', u'z', u'ß', u'Σ', u'ς', u'カ', u'ガ', u'ヽ', u'\u3099', u'\u309A', u'\u0304',
          u'\u0301', u'\u1100', u'\u1161', u'\u11A8', u'\uAC00', u'武', u' '})
        alphabet.push_back(c);
    std::mt19937 random(20);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 8);
    for (int round = 0; round < 200000; ++round) {
        QString text;
        for (int k = length(random); k > 0; --k) text += QChar(alphabet[pick(random)]);
        if (round % 16 == 0) text += QString::fromUcs4(U"\U00010400");  // folds to U+10428
        if (ToQString(FoldForSearch(ViewOf(text))) != QtFold(text)) ExpectFoldedAsQtDoes(text);
    }
}

}  // namespace
