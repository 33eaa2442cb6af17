#include <gtest/gtest.h>

#include <functional>

#include "biography/SampleArchive.h"
#include "biography/editor/EditorSession.h"
#include "biography/editor/TableImportAnswer.h"
#include "biography/table/RecordTable.h"
#include "biography/table/TablePatch.h"
#include "tests/biography/TableTestText.h"

namespace {

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A session on the two-block sample in which the player has renamed line 3 since opening it.
class SessionTableTest : public testing::Test {
protected:
    void SetUp() override {
        opened = DecodeArchive(MakeSampleArchive(2)).blocks;
        ASSERT_EQ(session.open(MakeSampleArchive(2), u"bfile.qdt").text, u"");
        session.select(3);
        session.rename(u"自分の名");
    }
    // A patch from the archive as opened to it with the edit given.
    Bytes patch(const std::function<void(std::vector<RetBlock>&)>& edit) const {
        std::vector<RetBlock> modded = opened;
        edit(modded);
        return BytesOf(WritePatch(PatchBetween(opened, modded), TableFormat::Csv));
    }

    std::vector<RetBlock> opened;
    EditorSession session;
};

// A table exported before the rename shows, before it is imported, that it turns the rename back.
TEST_F(SessionTableTest, ThePreviewShowsAnEditTheTableWouldTurnBack) {
    std::vector<RetBlock> sheet = opened;
    SetColumnText(RecordOfLine(sheet, 5), TableColumn::Name, u"表の名");
    const std::u16string name3(ColumnText(RecordOfLine(opened, 3), TableColumn::Name));
    const std::u16string name5(ColumnText(RecordOfLine(opened, 5), TableColumn::Name));
    const TablePreview preview =
        session.previewTable(BytesOf(ExportRecordTable(sheet, TableFormat::Csv)), u"stale.csv");
    EXPECT_EQ(preview.lines, (std::vector<std::u16string>{
                                 u"0003 " + name3 + u" 武将名: 自分の名 → " + name3 +
                                     u"（開いた後の編集を元に戻します）",
                                 u"0005 表の名 武将名: " + name5 + u" → 表の名",
                             }));
    EXPECT_EQ(preview.conflicts, 0u);
    EXPECT_EQ(preview.question.title, u"表の取込");
    EXPECT_EQ(preview.question.text,
              preview.lines[0] + u"\n" + preview.lines[1] +
                  u"\n\n「stale.csv」を取り込んで、上のとおりに変えますか？");
    EXPECT_EQ(session.line(3), u"0003 - 自分の名");
}

// A table that changes nothing has nothing to ask: it is taken in at once.
TEST_F(SessionTableTest, ATableThatChangesNothingAsksNothing) {
    const Bytes unchanged = BytesOf(ExportRecordTable(session.archive().blocks, TableFormat::Csv));
    const TablePreview preview = session.previewTable(unchanged, u"same.csv");
    EXPECT_TRUE(preview.lines.empty());
    EXPECT_FALSE(preview.question.shows());
}

// A patch that changed line 3 as well meets the rename as a conflict: nothing changes unless the
// player keeps his value or takes the patch's.
TEST_F(SessionTableTest, APatchMeetsTheEditAsAConflict) {
    const Bytes conflicting = patch([](auto& blocks) {
        SetColumnText(RecordOfLine(blocks, 3), TableColumn::Name, u"パッチの名");
        SetColumnText(RecordOfLine(blocks, 7), TableColumn::Name, u"七番");
    });
    const Notice refused = session.applyTable(conflicting, u"mod.csv", PatchConflicts::Refuse);
    EXPECT_EQ(refused.icon, 48);
    EXPECT_NE(refused.text.find(u"アーカイブは「自分の名」"), std::u16string::npos);
    EXPECT_EQ(session.line(7).substr(7),
              std::u16string(ColumnText(RecordOfLine(opened, 7), TableColumn::Name)));
    const TablePreview preview = session.previewTable(conflicting, u"mod.csv");
    EXPECT_EQ(preview.lines.size(), 2u);
    EXPECT_EQ(preview.conflicts, 1u);
    EXPECT_NE(preview.question.text.find(preview.lines[1] +
                                         u"\n\nパッチ「mod.csv」の変更前と違う値の項目が 1 件"),
              std::u16string::npos);

    const Notice kept = session.applyTable(conflicting, u"mod.csv", PatchConflicts::KeepMine);
    EXPECT_EQ(Utf8Of(kept.text),
              "パッチを当てました（当てた項目 1 件、当て済み 0 件、アーカイブの値を残した項目 1 "
              "件）。");
    EXPECT_EQ(session.line(3), u"0003 - 自分の名");
    EXPECT_EQ(session.line(7), u"0007 - 七番");
    ASSERT_TRUE(session.undo());
    EXPECT_NE(session.line(7), u"0007 - 七番");
    session.applyTable(conflicting, u"mod.csv", PatchConflicts::TakeTheirs);
    EXPECT_EQ(session.line(3), u"0003 - パッチの名");
}

// A patch that registers a block is one step: undo takes the block away again, with the selection
// on a line that is still there.
TEST_F(SessionTableTest, APatchThatRegistersABlockIsUndoneAsOneStep) {
    const Bytes grown = patch([](auto& blocks) {
        blocks.push_back(NewRegisteredBlock());
        SetColumnText(RecordOfLine(blocks, 120), TableColumn::Name, u"新顔");
    });
    session.applyTable(grown, u"mod.csv", PatchConflicts::Refuse);
    ASSERT_EQ(session.lineCount(), 150);
    EXPECT_EQ(session.line(120), u"0120 - 新顔");
    session.select(140);
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.lineCount(), 100);
    EXPECT_LT(session.selected(), 100);
    ASSERT_TRUE(session.redo());
    EXPECT_EQ(session.line(120), u"0120 - 新顔");
}

// The answer to the preview's question, for a table and for a patch that meets the rename as a
// conflict: what the import is then applied with, or nothing.
struct AnswerCase {
    const char* what;
    bool conflicting;
    Answer answer;
    std::optional<PatchConflicts> choice;
};
constexpr AnswerCase kAnswerCases[] = {
    {"TableYes", false, Answer::Yes, PatchConflicts::Refuse},
    {"TableNo", false, Answer::No, std::nullopt},
    {"TableCancel", false, Answer::Cancel, std::nullopt},
    {"ConflictYesKeepsMine", true, Answer::Yes, PatchConflicts::KeepMine},
    {"ConflictNoTakesTheirs", true, Answer::No, PatchConflicts::TakeTheirs},
    {"ConflictCancel", true, Answer::Cancel, std::nullopt},
};

void PrintTo(const AnswerCase& answerCase, std::ostream* out) {
    *out << answerCase.what;
}

class TableAnswerTest : public SessionTableTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(TableAnswerTest, TheAnswerToThePreviewChoosesHowTheTableIsApplied) {
    std::vector<RetBlock> sheet = opened;
    SetColumnText(RecordOfLine(sheet, 3), TableColumn::Name, u"パッチの名");
    const Bytes file = GetParam().conflicting ? patch([](auto& blocks) {
        SetColumnText(RecordOfLine(blocks, 3), TableColumn::Name, u"パッチの名");
    })
                                              : BytesOf(ExportRecordTable(sheet, TableFormat::Csv));
    const TablePreview preview = session.previewTable(file, u"mod.csv");
    ASSERT_TRUE(preview.question.shows());
    EXPECT_EQ(preview.conflicts, GetParam().conflicting ? 1u : 0u);
    EXPECT_EQ(TableImportChoice(preview.conflicts, GetParam().answer), GetParam().choice);
}

INSTANTIATE_TEST_SUITE_P(Answers, TableAnswerTest, testing::ValuesIn(kAnswerCases),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

}  // namespace
