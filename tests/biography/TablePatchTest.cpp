/*
 * Checks that the difference between two archives can be written as a patch and applied to blocks
 * in memory. A test edits copies of the blocks through the small text helpers and lets
 * PatchBetween and WritePatch make the patch, or writes its rows by hand; ReadPatch then parses it
 * and ApplyPatch changes the blocks it is given. Results are compared as saved entries where the
 * stored bytes matter, and as text elsewhere. The later tests cover how a JSON patch is told from
 * a table and how conflicts, refusals and changes are worded.
 */
#include "biography/table/TablePatch.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "biography/ArchiveBytes.h"
#include "biography/RetRecord.h"
#include "biography/SampleArchive.h"
#include "biography/table/RecordTable.h"
#include "biography/table/TableApply.h"
#include "biography/table/TableChange.h"
#include "tests/biography/AwkwardArchive.h"
#include "tests/biography/TableTestText.h"
#include "tests/support/SecondSpellings.h"

namespace {

// Numbers run from 0 through all blocks, fifty to a block, so 57 is slot 7 of the second block.
// The result is a string of its own, which a caller may change and write back to the same cell.
std::u16string TextOf(const std::vector<RetBlock>& blocks, int number, TableColumn column) {
    return std::u16string(ColumnText(RecordOfLine(blocks, number), column));
}

void SetText(std::vector<RetBlock>& blocks, int number, TableColumn column,
             std::u16string_view text) {
    SetColumnText(RecordOfLine(blocks, number), column, text);
}

// This sets the whole cell again, old text included, so it also tries whether the characters in
// front keep their stored codes.
void Append(std::vector<RetBlock>& blocks, int number, TableColumn column,
            std::u16string_view more) {
    SetText(blocks, number, column, TextOf(blocks, number, column) + std::u16string(more));
}

// Entries are compared instead of texts because two different codes can show as the same
// character, and only the bytes tell them apart.
EntryList Saved(LoadedArchive archive) {
    return PutArchiveEntries(archive.headEntry, archive.blocks);
}

// An archive and the edits that make the new one of it.
struct RoundTripCase {
    const char* name;
    // A function, so that each test builds its own archive and no edit can reach another case.
    std::function<EntryList()> archive;
    std::function<void(std::vector<RetBlock>&)> edit;
};

EntryList SpelledArchive() {
    return {{0x00, 0x11}, SpelledBlock()};
}

// clang-format off
const std::array<RoundTripCase, 6> kRoundTrips{{
    {"SpecialSurnamesUndefinedBytesAndSecondSpellings", AwkwardArchive, [](auto& blocks) {
         SetText(blocks, 1, TableColumn::Name, u"*朧月霞城宗匠");
         Append(blocks, 2, TableColumn::Biography, u"追");
         SetText(blocks, 3, TableColumn::BirthYear, u"1600");
         // Record 57 is in the second block, so the patch has to address records beyond the first
         // fifty.
         SetText(blocks, 57, TableColumn::Furigana, u"ﾌﾘ");
     }},
    // An edit between characters stored by their second code keeps those codes.
    {"EditsBesideSecondSpellings", SpelledArchive, [](auto& blocks) {
         for (int k = 0; k < 5; ++k) {
             std::u16string text = TextOf(blocks, k, TableColumn::Biography);
             // The text must hold at least two characters here, since insert throws when the
             // position lies past the end.
             text.insert(2, u"挿入");
             SetText(blocks, k, TableColumn::Biography, text);
         }
     }},
    {"RegisteredBlocks", AwkwardArchive, [](auto& blocks) {
         // The archive has two blocks, so the new ones take numbers 100 to 149 and 150 to 199.
         // Only the first of them is edited, at its first and last slot; the second can reach the
         // new archive only through the block count in the patch.
         blocks.push_back(NewRegisteredBlock());
         blocks.push_back(NewRegisteredBlock());
         SetText(blocks, 100, TableColumn::Name, u"新顔");
         SetText(blocks, 149, TableColumn::Biography, u"行\n二行目");
     }},
    {"DeletedBlock", AwkwardArchive, [](auto& blocks) {
         // Records 50 to 99 go away with the block, so the patch has to lower the block count as
         // well as change a name.
         blocks.pop_back();
         SetText(blocks, 4, TableColumn::Name, u"改名");
     }},
    // A change deep in a long biography, and a stored CR in a cell.
    {"LongBiographies", [] { return MakeSampleEntries(3); }, [](auto& blocks) {
         std::u16string text = TextOf(blocks, 70, TableColumn::Biography);
         // Replaces the third character from the end with one other, so the length stays the same.
         // The text must have at least three characters, or the unsigned subtraction wraps and
         // replace throws.
         text.replace(text.size() - 3, 1, u"変");
         SetText(blocks, 70, TableColumn::Biography, text);
         // A lone CR must come back from the cell unchanged, although CR is also part of the line
         // end in a CSV file.
         Append(blocks, 0, TableColumn::Biography, u"\r末");
     }},
    {"NothingChanged", AwkwardArchive, [](auto&) {}},
}};
// clang-format on

class PatchRoundTripTest : public testing::TestWithParam<std::tuple<RoundTripCase, TableFormat>> {};

// diff then import: the patch between two archives, applied to the old one, gives the new one
// byte for byte; applied again it changes nothing.
TEST_P(PatchRoundTripTest, TurnsTheOldArchiveIntoTheNew) {
    const auto& [test, format] = GetParam();
    const LoadedArchive old = ReadArchiveEntries(test.archive());
    LoadedArchive edited = old;
    test.edit(edited.blocks);
    const std::string patch = WritePatch(PatchBetween(old.blocks, edited.blocks), format);
    // With no changes there is nothing to recognise the patch by: an empty JSON array does not
    // count as one. That case passes by its empty difference instead.
    ASSERT_TRUE(IsPatchTable(patch, format) || PatchBetween(old.blocks, edited.blocks).empty());

    LoadedArchive applied = old;
    const PatchOutcome first =
        ApplyPatch(ReadPatch(patch, format), format, applied.blocks, PatchConflicts::Refuse);
    ASSERT_TRUE(first.refusals.empty()) << Utf8Of(MessageOf(first.refusals.front()));
    EXPECT_TRUE(first.conflicts.empty());
    EXPECT_EQ(Saved(applied), Saved(edited));

    const PatchOutcome second =
        ApplyPatch(ReadPatch(patch, format), format, applied.blocks, PatchConflicts::Refuse);
    EXPECT_EQ(second.applied, 0);
    // Each cell changed by the first pass now holds the new value, so the second pass must count
    // it as already applied and not as a conflict.
    EXPECT_EQ(second.alreadyApplied, first.applied);
    EXPECT_EQ(Saved(applied), Saved(edited));
}

INSTANTIATE_TEST_SUITE_P(Archives, PatchRoundTripTest,
                         testing::Combine(testing::ValuesIn(kRoundTrips),
                                          testing::Values(TableFormat::Csv, TableFormat::Tsv,
                                                          TableFormat::Json)),
                         [](const auto& test) {
                             // GoogleTest needs a unique name for each parameter, and every
                             // archive case runs once per format, so the format is added to the
                             // case name.
                             const TableFormat format = std::get<1>(test.param);
                             return std::string(std::get<0>(test.param).name) +
                                    (format == TableFormat::Csv   ? "Csv"
                                     : format == TableFormat::Tsv ? "Tsv"
                                                                  : "Json");
                         });

const std::u16string kHeader = u"\uFEFF番号,武将名,列,変更前,変更後\r\n";

// The rows must bring their own line ends; nothing is added after them.
std::string Csv(std::u16string_view rows) {
    return ToUtf8(kHeader + std::u16string(rows));
}

// Record 7 of the awkward archive, A07, as a patch changes its reading.
class PatchMergeTest : public testing::Test {
protected:
    void SetUp() override { blocks = ReadArchiveEntries(AwkwardArchive()).blocks; }
    // Changes the fixture's blocks in place, so a test that needs the state before must copy or
    // save it first.
    PatchOutcome apply(std::u16string_view rows, PatchConflicts choice) {
        return ApplyPatch(ReadPatch(Csv(rows), TableFormat::Csv), TableFormat::Csv, blocks, choice);
    }
    std::vector<RetBlock> blocks;
};

struct MergeCase {
    const char* name;
    const char16_t* holds;  // record 7's reading before the patch
    PatchConflicts choice;
    int applied, alreadyApplied, kept, conflicts;  // applied counts record 8's name
    const char16_t* after;                         // its reading afterwards
};

// clang-format off
const std::array<MergeCase, 5> kMergeCases{{
    {"HoldsBefore",            u"furi", PatchConflicts::Refuse,     2, 0, 0, 0, u"ﾌﾘ"},
    {"HoldsAfterAlready",      u"ﾌﾘ",   PatchConflicts::Refuse,     1, 1, 0, 0, u"ﾌﾘ"},
    {"ConflictChangesNothing", u"mine", PatchConflicts::Refuse,     1, 0, 0, 1, u"mine"},
    {"ConflictKeepsMine",      u"mine", PatchConflicts::KeepMine,   1, 0, 1, 1, u"mine"},
    {"ConflictTakesTheirs",    u"mine", PatchConflicts::TakeTheirs, 2, 0, 0, 1, u"ﾌﾘ"},
}};
// clang-format on

class PatchMergeCaseTest : public PatchMergeTest, public testing::WithParamInterface<MergeCase> {};

// Record 7's reading and record 8's name: the name always applies, the reading by the case.
TEST_P(PatchMergeCaseTest, TakesChangesOnlyWhereTheArchiveHoldsTheirStart) {
    const MergeCase& test = GetParam();
    // The row for record 7 goes from furi to ﾌﾘ. A cell holding furi is changed, one holding ﾌﾘ
    // counts as already applied, and one holding mine matches neither side and is a conflict.
    SetText(blocks, 7, TableColumn::Furigana, test.holds);
    const PatchOutcome outcome =
        apply(u"0007,A07,ふりがな,furi,ﾌﾘ\r\n0008,A08,武将名,A08,改名\r\n", test.choice);
    ASSERT_TRUE(outcome.refusals.empty()) << Utf8Of(MessageOf(outcome.refusals.front()));
    // Under Refuse a single conflict holds back the whole patch: record 8 keeps A08, although
    // applied still counts its change as 1. With the other two choices the rest of the patch goes
    // through.
    const bool stopped = test.choice == PatchConflicts::Refuse && test.conflicts > 0;
    EXPECT_EQ(outcome.applied, test.applied);
    EXPECT_EQ(outcome.alreadyApplied, test.alreadyApplied);
    EXPECT_EQ(outcome.kept, test.kept);
    // A conflict is still listed when the choice settles it: KeepMine gives one kept and one
    // conflict, TakeTheirs two applied and one conflict.
    EXPECT_EQ(outcome.conflicts.size(), static_cast<std::size_t>(test.conflicts));
    EXPECT_EQ(Utf8Of(TextOf(blocks, 7, TableColumn::Furigana)), Utf8Of(test.after));
    EXPECT_EQ(Utf8Of(TextOf(blocks, 8, TableColumn::Name)), stopped ? "A08" : "改名");
}

INSTANTIATE_TEST_SUITE_P(Cells, PatchMergeCaseTest, testing::ValuesIn(kMergeCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A conflict tells where it is and shows all three values around the place they differ, even deep
// in a long biography.
TEST_F(PatchMergeTest, AConflictShowsTheThreeValuesWhereTheyDiffer) {
    const std::u16string start(60, u'あ');
    SetText(blocks, 9, TableColumn::Biography, start + u"私の直し");
    // The row gives the number as a bare 9 and puts its last cell in quotes; the message must
    // still show 0009 and the text without quotes.
    const PatchOutcome outcome = apply(
        u"9,A09,列伝," + start + u"元の文,\"" + start + u"新しい文\"\r\n", PatchConflicts::Refuse);
    ASSERT_EQ(outcome.conflicts.size(), 1u);
    // Of the 60 equal characters only the 15 next to the difference are shown, and an ellipsis
    // takes the place of the other 45.
    const std::u16string far(15, u'あ');
    EXPECT_EQ(Utf8Of(DescribeConflict(outcome.conflicts[0], TableFormat::Csv)),
              Utf8Of(u"2 行目 (番号 0009 A09、列「列伝」): アーカイブは「…" + far +
                     u"私の直し」、パッチの変更前は「…" + far + u"元の文」、変更後は「…" + far +
                     u"新しい文」です。"));
}

// Two mods of one archive: patches that touch different cells give the same archive in either
// order; patches that change one cell differently meet as a conflict, whichever comes second.
TEST_F(PatchMergeTest, TwoModsMergeInEitherOrderOrMeetAsConflicts) {
    // Both patches are made from this state and every merge starts from a copy of it, so it must
    // stay unedited.
    const std::vector<RetBlock> original = blocks;
    std::vector<RetBlock> modA = original;
    SetText(modA, 0, TableColumn::BirthYear, u"1501");
    SetText(modA, 60, TableColumn::Name, u"甲");
    std::vector<RetBlock> modB = original;
    // Both mods touch record 0, but in different columns. Conflicts are judged by cell and not by
    // record, so these two changes must merge.
    SetText(modB, 0, TableColumn::Furigana, u"ﾄﾞｳｴﾝ");
    modB.push_back(NewRegisteredBlock());
    // The added block holds numbers 100 to 149, so 120 is its slot 20 and exists only after the
    // patch has registered the block.
    SetText(modB, 120, TableColumn::Name, u"乙");
    const std::string patchA = WritePatch(PatchBetween(original, modA), TableFormat::Csv);
    const std::string patchB = WritePatch(PatchBetween(original, modB), TableFormat::Json);

    // Each patch comes with its own format, so a CSV patch and a JSON patch are merged into the
    // same blocks.
    const auto applyBoth = [&](const std::string& first, TableFormat firstFormat,
                               const std::string& second, TableFormat secondFormat) {
        std::vector<RetBlock> merged = original;
        for (const auto& [patch, format] :
             {std::pair{first, firstFormat}, {second, secondFormat}}) {
            const PatchOutcome outcome =
                ApplyPatch(ReadPatch(patch, format), format, merged, PatchConflicts::Refuse);
            EXPECT_TRUE(outcome.refusals.empty() && outcome.conflicts.empty());
        }
        // The blocks carry no head entry, so both results get the same single byte for it and can
        // differ only in their blocks.
        return Saved({{0x42}, merged});
    };
    EXPECT_EQ(applyBoth(patchA, TableFormat::Csv, patchB, TableFormat::Json),
              applyBoth(patchB, TableFormat::Json, patchA, TableFormat::Csv));

    std::vector<RetBlock> modC = original;
    SetText(modC, 60, TableColumn::Name, u"丙");
    const std::string patchC = WritePatch(PatchBetween(original, modC), TableFormat::Csv);
    // Whichever patch comes first finds the original name in record 60 and applies; the second
    // then finds the other mod's name, which is neither its before nor its after.
    for (const auto& [first, second] : {std::pair{patchA, patchC}, {patchC, patchA}}) {
        std::vector<RetBlock> merged = original;
        ApplyPatch(ReadPatch(first, TableFormat::Csv), TableFormat::Csv, merged,
                   PatchConflicts::Refuse);
        const std::vector<RetBlock> afterFirst = merged;
        const PatchOutcome outcome = ApplyPatch(ReadPatch(second, TableFormat::Csv),
                                                TableFormat::Csv, merged, PatchConflicts::Refuse);
        ASSERT_EQ(outcome.conflicts.size(), 1u);
        EXPECT_EQ(outcome.conflicts[0].row.number, 60);
        // The refused patch must leave the blocks exactly as the first one made them.
        EXPECT_EQ(Saved({{0x42}, merged}), Saved({{0x42}, afterFirst}));
    }
}

struct PatchRefusalCase {
    const char* name;
    std::u16string rows;
    // The complete text of the first refusal, so the place is checked along with the reason.
    std::u16string message;
};

// clang-format off
const std::array<PatchRefusalCase, 6> kPatchRefusals{{
    {"UnknownColumn",   u"0007,A07,メモ,a,b\r\n",
     u"2 行目: 「メモ」は 列 に書ける名前ではありません。"},
    {"NumberBeyond",    u"0100,,武将名,a,b\r\n",
     u"2 行目 (番号 0100、列「武将名」): 番号 0100 はアーカイブにありません（0000 から 0099 までです）。"},
    {"CellTwice",       u"0007,A07,武将名,A07,x\r\n7,A07,武将名,A07,y\r\n",
     u"3 行目 (番号 0007 A07、列「武将名」): 同じ項目が 2 行目にもあります。"},
    {"BlocksBeyond",    u",,ブロック数,2,201\r\n",
     u"2 行目 (ブロック数): ブロック数「201」は 1 から 200 までの数ではありません。"},
    {"EmptyName",       u"0007,A07,武将名,A07,\" \"\r\n",
     u"2 行目 (番号 0007 A07、列「武将名」): 武将名が空です。"},
    {"Unstorable",      u"0007,A07,列伝,xxxx,\U0001F600\r\n",
     u"2 行目 (番号 0007 A07、列「列伝」): 「\U0001F600」は保存できない文字です。"},
}};
// clang-format on

class PatchRefusalTest : public PatchMergeTest,
                         public testing::WithParamInterface<PatchRefusalCase> {};

TEST_P(PatchRefusalTest, NamesThePlaceAndChangesNothing) {
    const EntryList before = Saved({{0x42}, blocks});
    // The added row for record 8 would apply on its own, so unchanged blocks show that one bad row
    // stops the good ones too. TakeTheirs is chosen so that a before value that does not match
    // cannot be what stops the patch.
    const PatchOutcome outcome =
        apply(GetParam().rows + u"0008,A08,武将名,A08,改名\r\n", PatchConflicts::TakeTheirs);
    // This has to stop the test when the list is empty, because front on an empty vector is
    // undefined.
    ASSERT_FALSE(outcome.refusals.empty());
    EXPECT_EQ(Utf8Of(MessageOf(outcome.refusals.front())), Utf8Of(GetParam().message));
    EXPECT_EQ(Saved({{0x42}, blocks}), before);
}

INSTANTIATE_TEST_SUITE_P(Files, PatchRefusalTest, testing::ValuesIn(kPatchRefusals),
                         [](const auto& test) { return std::string(test.param.name); });

struct PatchKindCase {
    const char* name;
    const char* file;
    bool patch;
};

// A JSON file is a patch when its first element has before and after, whatever follows it: the
// patch's own reader then refuses a broken rest with its line and column.
// clang-format off
const std::array<PatchKindCase, 9> kJsonKinds{{
    {"Patch",                R"([{"number":1,"column":"name","before":"a","after":"b"}])", true},
    {"BrokenAfterTheFirst",  R"([{"column":"name","before":"a","after":"b"}, {"column":)", true},
    {"KeysOfANestedObject",  R"([{"x":{"before":"a","after":"b"}}])",                      false},
    {"RecordTable",          R"([{"number":1,"name":"a","biography":"b"}])",              false},
    {"OnlyTheSecondHasThem", R"([{"number":1}, {"before":"a","after":"b"}])",              false},
    {"EmptyArray",           "[]",                                                       false},
    {"FirstNoObject",        R"([["before","after"]])",                                   false},
    {"WholeFileAnObject",    R"({"before":"a","after":"b"})",                             false},
    {"FirstElementCutOff",   R"([{"before":"a","after")",                                 false},
}};
// clang-format on

class JsonPatchKindTest : public testing::TestWithParam<PatchKindCase> {};

// The first element must be a complete object with both keys at its own level: keys inside a
// nested object do not count, nor does an element cut off before its end. A number is not needed,
// as the broken patch without one shows.
TEST_P(JsonPatchKindTest, IsAPatchByItsFirstElementsKeys) {
    EXPECT_EQ(IsPatchTable(GetParam().file, TableFormat::Json), GetParam().patch);
}

INSTANTIATE_TEST_SUITE_P(Files, JsonPatchKindTest, testing::ValuesIn(kJsonKinds),
                         [](const auto& test) { return std::string(test.param.name); });

// What a table import shows first: each change around its difference, and each cell that it
// would turn back from an edit made since the archive was opened.
TEST(TablePreview, MarksTheCellsThatRevertEditsMadeSinceOpening) {
    const std::vector<RetBlock> opened = ReadArchiveEntries(AwkwardArchive()).blocks;
    std::vector<RetBlock> now = opened;
    SetText(now, 7, TableColumn::Name, u"自分の直し");
    // The sheet is made from the archive as opened, not from the edited state, so its row for
    // record 7 still says A07 and would undo the rename.
    const std::string table = [&] {
        std::vector<RetBlock> sheet = opened;
        SetText(sheet, 8, TableColumn::Name, u"表の直し");
        SetText(sheet, 9, TableColumn::Name, u"表の直し二");
        return ExportRecordTable(sheet, TableFormat::Csv);
    }();
    // The table is applied to a copy, so the edited state in now stays as it was.
    std::vector<RetBlock> applied = now;
    const TableApplication application =
        ApplyTableFile(table, TableFormat::Csv, applied, PatchConflicts::Refuse);
    // The opened blocks are what the mark is judged by: record 7 would return to its opened value
    // A07 and is marked, while 8 and 9 get values they did not have at opening. The name after the
    // number is the one the table brings.
    EXPECT_EQ(PreviewLines(application, TableFormat::Csv, opened),
              (std::vector<std::u16string>{
                  u"0007 A07 武将名: 自分の直し → A07（開いた後の編集を元に戻します）",
                  u"0008 表の直し 武将名: A08 → 表の直し",
                  u"0009 表の直し二 武将名: A09 → 表の直し二",
              }));
}

struct ChangeLineCase {
    const char* name;
    std::u16string before;
    std::u16string after;
    std::u16string line;
};

// Long enough on both sides of the change for both ends to be cut: 15 characters before it, the
// changed one and 24 after it are shown, 40 in all, with an ellipsis at each end.
const std::u16string kLong(100, u'文');

// clang-format off
const std::array<ChangeLineCase, 4> kChangeLines{{
    {"Short",        u"旧", u"新", u"0003 名 列伝: 旧 → 新"},
    {"DeepInALongText", kLong + u"旧" + kLong, kLong + u"新" + kLong,
     u"0003 名 列伝: …" + std::u16string(15, u'文') + u"旧" + std::u16string(24, u'文') + u"… → …" +
     std::u16string(15, u'文') + u"新" + std::u16string(24, u'文') + u"…"},
    {"Appended",     u"abc", u"abc\ndef", u"0003 名 列伝: abc → abc\\x0Adef"},
    {"ControlCharacterEscaped", u"a\x1B" u"y", u"a\x1B" u"z", u"0003 名 列伝: a\\x1By → a\\x1Bz"},
}};
// clang-format on

class ChangeLineTest : public testing::TestWithParam<ChangeLineCase> {};

// A line of diff or of the dry run shows each side around the first character that differs.
TEST_P(ChangeLineTest, ShowsBothSidesAroundTheDifference) {
    // When text is only appended, the difference starts where the shorter side ends: abc against
    // abc, LF, def differs at position 3. The LF is shown as \x0A, which keeps the description on
    // one line.
    const TableChange change{3, u"名", TableColumn::Biography, GetParam().before, GetParam().after};
    EXPECT_EQ(Utf8Of(DescribeChange(change, TableFormat::Csv)), Utf8Of(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Texts, ChangeLineTest, testing::ValuesIn(kChangeLines),
                         [](const auto& test) { return std::string(test.param.name); });

// A reading stored with a character's other code is the same text, and diff says so.
TEST(CompareRecords, TellsBytesThatDifferUnderTheSameText) {
    const LoadedArchive old = ReadArchiveEntries(SpelledArchive());
    LoadedArchive other = old;
    SpelledRecord respelled = SpelledRecordAt(0);
    // Puts the other code of the same character in front of an unchanged 0xB1, so the reading
    // shows the same text from different bytes.
    respelled.furigana = kSecondSpellings[0].written;
    respelled.furigana.push_back(0xB1);
    // The record is decoded from raw bytes because setting the same text would keep the stored
    // code and leave nothing to compare.
    RecordOfLine(other.blocks, 0) = Fnc_ReadRetData(
        RecordBytes(respelled.name, respelled.furigana, respelled.birthYear, respelled.text), 0);
    const std::vector<TableChange> changes = CompareRecords(old.blocks, other.blocks);
    ASSERT_EQ(changes.size(), 1u);
    // Both sides read the same, so the description gives the text once and says that only the
    // bytes differ, instead of showing a before and an after.
    EXPECT_TRUE(changes[0].spellingOnly);
    EXPECT_EQ(Utf8Of(DescribeChange(changes[0], TableFormat::Csv)),
              "0000 *朧月霞城纊名 ふりがな: 文字は同じで、保存のバイトだけが違います: 纊ｱ");
}

}  // namespace
