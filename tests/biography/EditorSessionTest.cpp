/*
 * Drives an editing session through its public calls, from opening an archive over typing, undo,
 * search, blocks and record or table files to saving. The calls that can refuse hand back a
 * Notice, whose empty text means that there is nothing to tell; most tests check both that notice
 * and that a refusal left the session as it was. Steps for undo, the modified mark and the
 * selection are shared by all these operations, so many tests mix them. Saving takes several
 * calls: save() gives the bytes, markSaved() settles the modified mark, and the backup calls track
 * which copies are still due.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "biography/SampleArchive.h"
#include "biography/editor/EditorSession.h"
#include "codec/Ls11Encoder.h"
#include "common/Decimal.h"
#include "common/Utf8.h"
#include "tests/support/TooLongBlock.h"

namespace {

// A session on the sample archive of the given number of blocks (2 unless a test needs the
// limits), line 0 selected.
class EditorSessionTest : public testing::Test {
protected:
    void openSample(int blocks = 2) {
        archive = MakeSampleArchive(blocks);
        ASSERT_EQ(session.open(archive, u"bfile.qdt").text, u"");
    }
    void SetUp() override { openSample(); }

    // The text in the form the box shows, where a stored carriage return appears as a symbol.
    std::u16string biography() const { return session.boxText(SessionBox::Biography); }

    // The file as it was opened, kept to compare with what save() returns.
    Bytes archive;
    EditorSession session;
};

TEST_F(EditorSessionTest, OpensTheListWithLineZeroSelectedAndNothingToUndo) {
    EXPECT_EQ(session.lineCount(), 100);
    // Seven characters cover the four-digit number and the separator, so the check does not depend
    // on the sample's names.
    EXPECT_EQ(session.line(0).substr(0, 7), u"0000 - ");
    EXPECT_EQ(session.line(99).substr(0, 7), u"0099 - ");
    EXPECT_EQ(session.selected(), 0);
    EXPECT_FALSE(session.modified());
    // undo() returns false when there is no step, and opening an archive is not one.
    EXPECT_FALSE(session.undo());
}

struct RefusedArchive {
    const char* what;
    Bytes file;
    std::u16string text;
};

// GoogleTest finds this overload through the namespace of the type. Without it a failure would
// dump the raw bytes of the struct.
void PrintTo(const RefusedArchive& file, std::ostream* out) {
    *out << file.what;
}

class RefusedArchiveTest : public testing::TestWithParam<RefusedArchive> {};

// The session starts with an open archive and an unsaved edit, so a refused open() has something
// to lose: the lines, the edited box, the modified mark and the original bytes are all checked
// afterwards.
TEST_P(RefusedArchiveTest, IsToldAndKeepsTheOpenArchive) {
    EditorSession session;
    const Bytes sample = MakeSampleArchive(1);
    ASSERT_EQ(session.open(sample, u"bfile.qdt").text, u"");
    ASSERT_EQ(session.type(SessionBox::Furigana, u"ｱ").text, u"");

    const Notice notice = session.open(GetParam().file, u"other.qdt");
    EXPECT_EQ(notice.title, u"入力エラー");
    EXPECT_EQ(notice.text, GetParam().text);
    EXPECT_EQ(notice.icon, 16);
    EXPECT_EQ(session.lineCount(), 50);
    EXPECT_EQ(session.boxText(SessionBox::Furigana), u"ｱ");
    EXPECT_TRUE(session.modified());
    // originalBytes() still equals the file as read although a box was edited, so edits do not
    // reach it.
    EXPECT_EQ(session.originalBytes(), sample);
}

// The first entry of a container is not a block. One entry therefore means no block at all, and in
// the last case the 10-byte second entry is block 1, too short for its 200-byte index.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedArchiveTest,
    testing::Values(
        RefusedArchive{"Empty", Bytes{},
                       u"ファイル「other.qdt」は空です。武将列伝のアーカイブ (bfile.qdt) "
                       u"を指定してください。"},
        RefusedArchive{"NotAContainer", Bytes{'n', 'o', 'p', 'e'},
                       u"LS11 のアーカイブとして読めません。ファイルが 272 バイトより短く、先頭の"
                       u"辞書がそろっていません (手順 Sub_SetHeaderDict)。壊れたアーカイブか、"
                       u"アーカイブではないファイルです。バックアップ (.bak か .orig) があれば、"
                       u"それに戻せます。"},
        RefusedArchive{"NoBlock", ls11::Encode({Bytes{1, 2, 3}}),
                       u"先頭のエントリのほかにブロックがありません。武将列伝のアーカイブ "
                       u"(bfile.qdt) を指定してください。"},
        RefusedArchive{"ShortBlock", ls11::Encode({Bytes{1}, Bytes(10, 0)}),
                       u"入力ファイルが不正です。\r\nブロック 1: 200 バイトの索引より短いため"
                       u"読み込めません。"}),
    [](const auto& each) { return std::string(each.param.what); });

TEST_F(EditorSessionTest, TheBiographyBoxShowsAStoredCarriageReturnAsASymbol) {
    // The symbol ␍ typed into the box is stored as a carriage return, while the line break is
    // stored as LF. The exported bytes must contain both.
    ASSERT_EQ(session.type(SessionBox::Biography, u"一行目\n二行目␍続き").text, u"");
    EXPECT_EQ(biography(), u"一行目\n二行目␍続き");
    const FileOut record = session.exportRecord();
    const std::string bytes(record.bytes.begin(), record.bytes.end());
    EXPECT_NE(bytes.find("\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r"), std::string::npos);
    // A line separator pasted into the box is a line break.
    ASSERT_EQ(session.type(SessionBox::Biography, u"上\u2028下").text, u"");
    EXPECT_EQ(biography(), u"上\n下");
}

struct UnstorableInput {
    SessionBox box;
    std::u16string text;
    // The first character that cannot be stored, as the message quotes it. A surrogate pair such
    // as 😀 is quoted whole.
    std::u16string character;
};

void PrintTo(const UnstorableInput& input, std::ostream* out) {
    *out << ToUtf8(input.text);
}

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test.
// TestWithParam would bring in a second Test base.
class UnstorableInputTest : public EditorSessionTest,
                            public testing::WithParamInterface<UnstorableInput> {};

// The input is refused as a whole: the storable characters around the bad one do not get into the
// box either.
TEST_P(UnstorableInputTest, IsRefusedWithTheCharacterAndChangesNothing) {
    const std::u16string before = session.boxText(GetParam().box);
    const Notice notice = session.type(GetParam().box, GetParam().text);
    EXPECT_EQ(notice.title, u"入力エラー");
    EXPECT_EQ(notice.text, u"「" + GetParam().character + u"」は保存できない文字です。");
    // Refused input carries icon 48, whereas an archive that cannot be opened carries 16.
    EXPECT_EQ(notice.icon, 48);
    EXPECT_EQ(session.boxText(GetParam().box), before);
    EXPECT_FALSE(session.modified());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, UnstorableInputTest,
    testing::Values(UnstorableInput{SessionBox::Biography, u"森鷗外の列伝", u"鷗"},
                    UnstorableInput{SessionBox::Furigana, u"ﾓﾘ😀", u"😀"},
                    UnstorableInput{SessionBox::BirthYear, u"1862～1922€", u"€"}));

// The three calls in the loop merge into one step and the call after breakTyping() makes another,
// so four calls to type() take two undos.
TEST_F(EditorSessionTest, TypingThatGoesOnIsOneStepUntilTheCaretMoves) {
    const std::u16string original = session.boxText(SessionBox::Furigana);
    // type() takes the whole new text of the box, not the characters added.
    for (const std::u16string_view typed : {u"ｱ", u"ｱｲ", u"ｱｲｳ"})
        ASSERT_EQ(session.type(SessionBox::Furigana, original + std::u16string(typed)).text, u"");
    // Without this call the fourth text would join the same step, and the first undo would go back
    // to the original.
    session.breakTyping();
    ASSERT_EQ(session.type(SessionBox::Furigana, original + u"ｱｲｳｴ").text, u"");

    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.boxText(SessionBox::Furigana), original + u"ｱｲｳ");
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.boxText(SessionBox::Furigana), original);
    EXPECT_FALSE(session.modified());
    EXPECT_FALSE(session.undo());
    ASSERT_TRUE(session.redo());
    // One redo brings back the merged step at once, not its first character.
    EXPECT_EQ(session.boxText(SessionBox::Furigana), original + u"ｱｲｳ");
}

TEST_F(EditorSessionTest, TypingBackToTheTextAsItWasLeavesNoStep) {
    const std::u16string original = session.boxText(SessionBox::BirthYear);
    ASSERT_EQ(session.type(SessionBox::BirthYear, original + u"1").text, u"");
    // This joins the step begun by the line above, and a merged step that ends at its starting
    // text is dropped instead of being kept as an empty one.
    ASSERT_EQ(session.type(SessionBox::BirthYear, original).text, u"");
    EXPECT_FALSE(session.modified());
    EXPECT_FALSE(session.undo());
}

// The selection has moved on to 30 by the time of the undo. It must return to 7, or the change
// would happen out of sight.
TEST_F(EditorSessionTest, UndoSelectsTheRecordItChanges) {
    session.select(7);
    ASSERT_EQ(session.type(SessionBox::Biography, u"七").text, u"");
    session.select(30);
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.selected(), 7);
    EXPECT_NE(biography(), u"七");
}

TEST_F(EditorSessionTest, TheModifiedMarkFollowsTheSavedState) {
    ASSERT_EQ(session.type(SessionBox::Furigana, u"ｱ").text, u"");
    EXPECT_TRUE(session.modified());
    // save() returns the bytes and markSaved() then makes the current state the saved one. A
    // refused save returns no bytes, hence the check in between.
    ASSERT_FALSE(session.save().bytes.empty());
    const Notice done = session.markSaved();
    EXPECT_EQ(done.title, u"完了");
    EXPECT_EQ(done.text, u"保存が完了しました。");
    EXPECT_FALSE(session.modified());

    // Typing on after the save is a step of its own, so that undo comes back to the saved text.
    ASSERT_EQ(session.type(SessionBox::Furigana, u"ｱｲ").text, u"");
    EXPECT_TRUE(session.modified());
    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.boxText(SessionBox::Furigana), u"ｱ");
    EXPECT_FALSE(session.modified());
    ASSERT_TRUE(session.undo());
    // The mark compares with the saved state, not with the file as opened: going back past the
    // save counts as modified even though the box has its first text again.
    EXPECT_TRUE(session.modified());

    // A change made where redo would have led makes the saved state unreachable.
    ASSERT_EQ(session.type(SessionBox::BirthYear, u"1500").text, u"");
    ASSERT_FALSE(session.redo());
    EXPECT_TRUE(session.modified());
}

// The whole file is compared, so a save that kept the records but packed them into other bytes
// would fail.
TEST_F(EditorSessionTest, AnUnchangedArchiveSavesAsItWasRead) {
    const FileOut saved = session.save();
    EXPECT_EQ(saved.bytes, archive);
    EXPECT_EQ(saved.fileName, u"bfile.qdt");
}

// Edits cannot make a block too long (below); one that arrives so may only shrink, and 保存
// refuses it, keeping every edit.
TEST(EditorSessionBlockRoom, ABlockThatArrivesTooLongMayShrinkButIsRefusedAtSave) {
    EditorSession session;
    ASSERT_EQ(session.open(ls11::Encode(EntriesWithATooLongBlock()), u"bfile.qdt").text, u"");
    // Negative room is the number of bytes by which the block is over the limit. The rest of the
    // test needs the archive to arrive that way.
    ASSERT_LT(session.selectedBlockRoom(), 0);
    const std::u16string text = session.boxText(SessionBox::Biography);
    EXPECT_EQ(session.type(SessionBox::Biography, text + u"T").title, u"入力エラー");
    // Dropping one character is accepted because it makes the excess smaller, but the block is
    // still too long, as the save below shows.
    ASSERT_EQ(session.type(SessionBox::Biography, text.substr(1)).text, u"");

    const FileOut saved = session.save();
    EXPECT_TRUE(saved.bytes.empty());
    EXPECT_EQ(saved.notice.title, u"入力エラー");
    EXPECT_EQ(saved.notice.icon, 48);
    EXPECT_EQ(saved.notice.text,
              u"ブロック 1 (番号 0000 から 0049) の記録が 65535 バイトを超えるため保存できません。"
              u"このブロックの列伝などを短くしてください。");
    EXPECT_TRUE(session.modified());
    EXPECT_EQ(session.boxText(SessionBox::Biography), text.substr(1));
}

TEST_F(EditorSessionTest, TypingIsRefusedAtTheKeystrokeThatWouldOverfillTheBlock) {
    // The room is counted in bytes and must not be negative here, because it is cast to an
    // unsigned length below.
    const std::int64_t room = session.selectedBlockRoom();
    std::u16string text = biography();
    text.append(static_cast<std::size_t>(room), u'a');  // one byte each
    ASSERT_EQ(session.type(SessionBox::Biography, text).text, u"");
    EXPECT_EQ(session.selectedBlockRoom(), 0);
    // The caption gives the remaining bytes once the room is below 2,000; at 0 it still shows the
    // number.
    EXPECT_EQ(session.textFrameCaption(), u"テキスト（残り 0 バイト）");

    const Notice refused = session.type(SessionBox::Biography, text + u"a");
    EXPECT_EQ(refused.title, u"入力エラー");
    EXPECT_EQ(refused.text,
              u"ブロック 1 に入りきりません（65,535 バイトを 1 バイト超えます）。"
              u"レコード 0000～0049 の列伝を短くしてから入力してください。");
    EXPECT_EQ(refused.icon, 48);
    EXPECT_EQ(biography(), text);
    // A block with no room left can still be saved: the limit itself is allowed, one byte more is
    // not.
    EXPECT_FALSE(session.save().bytes.empty());
    session.select(50);
    EXPECT_EQ(session.textFrameCaption(), u"テキスト");
}

// A CSV table of the header and the rows of the given numbers: each record as it stands, with the
// name given instead of its own.
Bytes NamesTable(EditorSession& session, const std::vector<std::pair<int, std::u16string>>& rows) {
    // Puts each cell in quotes and doubles the quotes inside, so commas and line breaks in a
    // biography stay within their cell. Going byte by byte works because no byte of a multi-byte
    // UTF-8 character equals the quote.
    auto cell = [](std::u16string_view text) {
        std::string quoted = "\"";
        for (const char c : ToUtf8(text))
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    };
    std::string table = "番号,武将名,ふりがな,生年,列伝\r\n";
    // The boxes show the selected record, so the loop has to select each one in turn. The caller's
    // selection is put back at the end.
    const int selected = session.selected();
    for (const auto& [number, name] : rows) {
        session.select(number);
        // The number is written without leading zeros, 3 and not 0003 as in the list.
        table += std::to_string(number) + "," + cell(name) + "," +
                 cell(session.boxText(SessionBox::Furigana)) + "," +
                 cell(session.boxText(SessionBox::BirthYear)) + "," +
                 cell(session.boxText(SessionBox::Biography)) + "\r\n";
    }
    session.select(selected);
    return Bytes(table.begin(), table.end());
}

// Every kind of change that would push the first block past what a save can write.
struct Overfill {
    const char* what;
    // Called with record 3 selected. The session comes as an argument because the cases are built
    // before any fixture exists.
    std::function<Notice(EditorSession&)> change;
};

void PrintTo(const Overfill& overfill, std::ostream* out) {
    *out << overfill.what;
}

class OverfillTest : public EditorSessionTest, public testing::WithParamInterface<Overfill> {};

TEST_P(OverfillTest, IsRefusedAndChangesNothing) {
    const std::u16string line = session.line(3);
    session.select(3);
    const Notice refused = GetParam().change(session);
    EXPECT_EQ(refused.title, u"入力エラー");
    EXPECT_NE(refused.text.find(u"ブロック 1 に入りきりません"), std::u16string::npos);
    EXPECT_EQ(session.line(3), line);
    // The list line shows the name alone; the modified mark and the missing undo step cover
    // changes to the other fields.
    EXPECT_FALSE(session.modified());
    EXPECT_FALSE(session.undo());
}

// The character takes two bytes in code page 932, so 40,000 of them make 80,000 bytes, more than
// the 65,535 a block may hold whatever else is in it.
const std::u16string kLongText(40000, u'長');

INSTANTIATE_TEST_SUITE_P(
    Changes, OverfillTest,
    testing::Values(Overfill{"Typing",
                             [](EditorSession& s) {
                                 return s.type(SessionBox::Biography, kLongText);
                             }},
                    Overfill{"Rename", [](EditorSession& s) { return s.rename(kLongText); }},
                    Overfill{"Qdx",
                             [](EditorSession& s) {
                                 // Builds the record outside the session, so that the long text
                                 // first meets the limit at the import.
                                 RetRecord record;
                                 record.Name.setText(u"長");
                                 record.Text.setText(kLongText);
                                 // An output of the encoding call, which needs the variable; its
                                 // value is not used here.
                                 std::int32_t textStart = 0;
                                 return s.importRecord(Fnc_PutRetData(record, textStart));
                             }},
                    Overfill{"Table",
                             [](EditorSession& s) {
                                 // The table carries the long text in the name column; the other
                                 // cells repeat what record 3 already has.
                                 return s.importTable(NamesTable(s, {{3, kLongText}}), u"long.csv");
                             }}),
    [](const auto& each) { return std::string(each.param.what); });

TEST_F(EditorSessionTest, FindsInEveryFieldAndGoesOnFromTheHit) {
    session.select(40);
    ASSERT_EQ(session.type(SessionBox::Biography, u"試験語句を試験語句で").text, u"");
    session.select(10);
    // The flag gives the direction, true for forwards. Starting from record 10, the search reaches
    // the text typed into record 40 and selects it.
    const std::optional<FieldPlace> first = session.findInFields(u"試験語句", true);
    ASSERT_TRUE(first);
    // A place is the record, the field, the start and the length. In 試験語句を試験語句で the first hit
    // covers 0 to 3 and を is at 4, so the next one starts at 5.
    EXPECT_EQ(*first, (FieldPlace{40, SearchField::Biography, 0, 4}));
    EXPECT_EQ(session.selected(), 40);
    // The search goes on from the last hit; starting over at the selected record would find
    // position 0 again.
    EXPECT_EQ(session.findInFields(u"試験語句", true),
              (FieldPlace{40, SearchField::Biography, 5, 4}));
    EXPECT_EQ(session.findInFields(u"試験語句", false),
              (FieldPlace{40, SearchField::Biography, 0, 4}));
    EXPECT_EQ(session.findInFields(u"ＺＺＺ", true), std::nullopt);
    // A search without a hit leaves the selection where it was.
    EXPECT_EQ(session.selected(), 40);
}

struct RenameCase {
    const char* what;
    // "=" stands for the record's current name, which the test looks up because the table does not
    // know the sample's names.
    std::u16string answer;
    std::u16string refusal;  // empty: none
    bool renamed;
};

void PrintTo(const RenameCase& answer, std::ostream* out) {
    *out << answer.what;
}

class RenameTest : public EditorSessionTest, public testing::WithParamInterface<RenameCase> {};

// A blank or unchanged answer gives neither a refusal nor a change, so an empty notice alone does
// not mean that the record was renamed.
TEST_P(RenameTest, TakesTheAnswerAsEnteredOrTellsWhy) {
    session.select(3);
    const std::u16string before = session.name();
    const std::u16string answer = GetParam().answer == u"=" ? before : GetParam().answer;
    const Notice notice = session.rename(answer);
    EXPECT_EQ(notice.text, GetParam().refusal);
    EXPECT_EQ(session.name(), GetParam().renamed ? answer : before);
    EXPECT_EQ(session.modified(), GetParam().renamed);
    if (GetParam().renamed) {
        EXPECT_EQ(session.line(3), u"0003 - " + answer);
    }
}

// A leading space is kept as part of the name; just an answer made of nothing but spaces is
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Answers, RenameTest,
    testing::Values(RenameCase{"New", u"新しい名", u"", true},
                    RenameCase{"LeadingSpaceKept", u" 前に空白", u"", true},
                    RenameCase{"Blank", u"   ", u"", false},
                    RenameCase{"Unchanged", u"=", u"", false},
                    RenameCase{"ControlCharacter", u"名\t前",
                               u"制御文字 (U+0009) は名前に使えません。", false},
                    RenameCase{"Unstorable", u"森鷗外", u"「鷗」は保存できない文字です。", false}),
    [](const auto& each) { return std::string(each.param.what); });

// The query ab matches both ab and the full-width ＡＢ, so width and case do not count. From 10 the
// next match is 20; from 20 the search passes the end and wraps to 5. No match and an empty query
// both give -1.
TEST_F(EditorSessionTest, SearchStepsFromMatchToMatchAndWraps) {
    session.select(20);
    ASSERT_EQ(session.rename(u"ＡＢ検索").text, u"");
    session.select(5);
    ASSERT_EQ(session.rename(u"ab検索").text, u"");
    session.select(10);
    EXPECT_EQ(session.search(u"ab"), 20);
    session.select(20);
    EXPECT_EQ(session.search(u"ab"), 5);
    EXPECT_EQ(session.search(u""), -1);
    EXPECT_EQ(session.search(u"見つからない名"), -1);
}

TEST_F(EditorSessionTest, BlocksComeAndGoWithinTheLimits) {
    EXPECT_EQ(session.removeBlock().text, u"");
    EXPECT_EQ(session.lineCount(), 50);
    EXPECT_EQ(session.selected(), 49);
    // The last remaining block cannot be removed.
    const Notice refused = session.removeBlock();
    EXPECT_EQ(refused.title, u"処理エラー");
    EXPECT_EQ(refused.text, u"これ以上削除できません。");

    ASSERT_TRUE(session.undo());
    EXPECT_EQ(session.lineCount(), 100);
    EXPECT_EQ(session.selected(), 99);
    EXPECT_EQ(session.save().bytes, archive);

    ASSERT_EQ(session.registerBlock().text, u"");
    EXPECT_EQ(session.lineCount(), 150);
    EXPECT_EQ(session.selected(), 149);
    EXPECT_EQ(session.line(149), u"0149 - 登録５０");
    // Removing the block just registered takes both steps away.
    ASSERT_EQ(session.removeBlock().text, u"");
    EXPECT_FALSE(session.modified());
    // The removal undone before went with the registration that took its place.
    EXPECT_FALSE(session.undo());
    EXPECT_FALSE(session.redo());
    EXPECT_EQ(session.save().bytes, archive);
}

// 199 blocks make 9,950 lines and one more makes 10,000, numbered up to 9999, the most that the
// four digits of a list line can show.
TEST(EditorSessionLimits, RegistrationStopsAt10000Lines) {
    EditorSession session;
    ASSERT_EQ(session.open(MakeSampleArchive(199), u"bfile.qdt").text, u"");
    EXPECT_EQ(session.registerBlock().text, u"");
    EXPECT_EQ(session.lineCount(), 10000);
    const Notice refused = session.registerBlock();
    EXPECT_EQ(refused.title, u"処理エラー");
    EXPECT_EQ(refused.text, u"これ以上登録できません。");
    EXPECT_EQ(session.lineCount(), 10000);
}

// Export and import have to agree byte for byte: record 4 exports the same bytes after taking in
// record 3.
TEST_F(EditorSessionTest, ARecordGoesOutAndComesBackOverAnother) {
    session.select(3);
    const FileOut out = session.exportRecord();
    EXPECT_EQ(out.fileName, session.name() + u".qdx");
    EXPECT_EQ(out.notice.text, u"データを出力しました。");

    session.select(4);
    // The import replaces the selected record as a single step, which one undo takes back.
    const Notice in = session.importRecord(out.bytes);
    EXPECT_EQ(in.title, u"完了");
    EXPECT_EQ(in.text, u"データを読込みました。");
    EXPECT_EQ(session.exportRecord().bytes, out.bytes);
    ASSERT_TRUE(session.undo());
    EXPECT_NE(session.exportRecord().bytes, out.bytes);

    const Notice bad = session.importRecord(Bytes{'x'});
    EXPECT_EQ(bad.title, u"入力エラー");
    EXPECT_EQ(bad.text, u"入力ファイルが不正です。");
    // The earlier import was undone and the bad file changed nothing, so no edit is left.
    EXPECT_FALSE(session.modified());
}

TEST_F(EditorSessionTest, ATableChangesTheArchiveAsOneStep) {
    const FileOut csv = session.exportTable(u"csv");
    EXPECT_EQ(csv.fileName, u"bfile.csv");
    EXPECT_EQ(csv.notice.text, u"100 件の記録を bfile.csv に書き出しました。");
    // Reading back the session's own export finds no difference, so it succeeds without making a
    // step.
    const Notice unchanged = session.importTable(csv.bytes, u"bfile.csv");
    EXPECT_EQ(unchanged.title, u"完了");
    EXPECT_FALSE(session.modified());

    // The table holds two of the 100 records; those it leaves out stay as they are. The notice
    // counts the changed records and, in brackets, the changes by field.
    const Notice done =
        session.importTable(NamesTable(session, {{2, u"表の名"}, {3, u"別の名"}}), u"edit.csv");
    EXPECT_EQ(done.text, u"2 件の記録を変更しました（武将名 2 件）。");
    EXPECT_EQ(session.line(2), u"0002 - 表の名");
    EXPECT_TRUE(session.modified());
    // One undo takes back both names, since the table is a single step however many records it
    // changes.
    ASSERT_TRUE(session.undo());
    EXPECT_NE(session.line(2), u"0002 - 表の名");
    EXPECT_FALSE(session.modified());
    // The step holds the state it is not showing: redo and undo trade it back and forth.
    const std::u16string before = session.line(3);
    // The second round shows that the first trade left the step able to go both ways again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(session.redo());
        EXPECT_EQ(session.line(2), u"0002 - 表の名");
        EXPECT_EQ(session.line(3), u"0003 - 別の名");
        EXPECT_TRUE(session.modified());
        ASSERT_TRUE(session.undo());
        EXPECT_EQ(session.line(3), before);
        EXPECT_FALSE(session.modified());
    }
}

TEST_F(EditorSessionTest, ARefusedTableListsItsRefusalsAndChangesNothing) {
    std::vector<std::pair<int, std::u16string>> rows;
    // 鷗 cannot be stored, so each of the 60 rows brings a refusal.
    for (int number = 0; number < 60; ++number) rows.emplace_back(number, u"森鷗外");
    const Notice refused = session.importTable(NamesTable(session, rows), u"many.csv");
    EXPECT_EQ(refused.title, u"入力エラー");
    std::size_t lines = 0;
    for (char16_t c : refused.text) lines += c == u'\n';
    // Of the 60 refusals, 50 are listed and the closing words count the other 10. With a line
    // before the list and one after it that makes 52 lines, or 51 breaks.
    EXPECT_EQ(lines, 51u);
    EXPECT_NE(refused.text.find(u"ほかに 10 件あります。"), std::u16string::npos);
    EXPECT_FALSE(session.modified());

    const Notice unknown = session.importTable(Bytes{'x'}, u"table.xls");
    EXPECT_EQ(unknown.title, u"入力エラー");
    EXPECT_NE(unknown.text.find(u"table.xls"), std::u16string::npos);
}

// The question depends on whether there are unsaved edits: without any its text is empty, which
// means that the caller can go on without asking.
TEST_F(EditorSessionTest, AsksBeforeDroppingEditsThatAreNotSaved) {
    struct Case {
        Leaving leaving;
        std::u16string_view text;
    };
    const Case cases[] = {
        {Leaving::Exit, u"変更が保存されていません。保存してから終了しますか？"},
        {Leaving::OpenAnother,
         u"変更が保存されていません。保存してから別のアーカイブを開きますか？"},
    };
    for (const Case& each : cases) EXPECT_EQ(session.unsavedQuestion(each.leaving).text, u"");
    ASSERT_EQ(session.type(SessionBox::Furigana, u"ｱ").text, u"");
    for (const Case& each : cases) {
        const Notice question = session.unsavedQuestion(each.leaving);
        EXPECT_EQ(question.title, u"未保存の変更");
        EXPECT_EQ(question.text, each.text);
    }
    // No save() comes before this: markSaved() alone settles the question.
    session.markSaved();
    EXPECT_EQ(session.unsavedQuestion(Leaving::Exit).text, u"");
}

TEST_F(EditorSessionTest, TheOverwriteQuestionSaysWhatBecameOfTheFile) {
    // Opened again under another name, to show that the question uses the name given to open().
    ASSERT_EQ(session.open(archive, u"game.qdt").text, u"");
    const std::pair<ArchiveChange, std::u16string_view> cases[] = {
        {ArchiveChange::Rewritten,
         u"game.qdt は読み込んだ後にほかのプログラムで書き換えられています。上書きしますか？"},
        {ArchiveChange::Removed,
         u"game.qdt は読み込んだ後に削除されたか、別の場所に移されています。保存して作り直しま"
         u"すか？"},
        {ArchiveChange::Unreadable,
         u"game.qdt を読めないため、読み込んだ後に書き換えられたかどうかを確かめられません。上"
         u"書きしますか？"},
    };
    for (const auto& [change, text] : cases) {
        // The caller finds out what happened to the file and passes it in; the session just
        // chooses the words.
        const Notice question = session.overwriteQuestion(change);
        EXPECT_EQ(question.title, u"保存の確認");
        EXPECT_EQ(question.text, text);
    }
}

TEST_F(EditorSessionTest, TheBakIsDueOncePerOpeningAndTheOrigOnlyWhereThereIsNone) {
    using Names = std::vector<std::u16string>;
    // The argument says whether an .orig already exists. With false both copies are due, with true
    // just the .bak.
    EXPECT_EQ(session.backupsDue(false), (Names{u"bfile.qdt.bak", u"bfile.qdt.orig"}));
    EXPECT_EQ(session.backupsDue(true), Names{u"bfile.qdt.bak"});
    // Reports the backups as made, after which the .bak is no longer due. The .orig does not
    // follow this mark but the argument, so false still asks for it.
    session.backupsKept();
    EXPECT_EQ(session.backupsDue(true), Names{});
    EXPECT_EQ(session.backupsDue(false), Names{u"bfile.qdt.orig"});
    ASSERT_EQ(session.open(archive, u"bfile.qdt").text, u"");
    // Opening an archive, even the same one, makes the .bak due again.
    EXPECT_EQ(session.backupsDue(true), Names{u"bfile.qdt.bak"});
}

TEST_F(EditorSessionTest, EachEndOfASaveSaysWhatBecameOfTheFile) {
    const Notice beside =
        session.savedInPlace({u"bfile.qdt.bak", u"bfile.qdt.orig"}, BackupPlace::BesideArchive);
    EXPECT_EQ(beside.text,
              u"保存が完了しました。\r\n「bfile.qdt」を上書きしました。\r\n同じフォルダーにバック"
              u"アップを残しました: 「bfile.qdt.bak」、「bfile.qdt.orig」");
    // The wording follows the place: next to the archive the message speaks of the same folder,
    // for a chosen place of the save dialog.
    const Notice chosen = session.savedInPlace({u"old.bak"}, BackupPlace::Chosen);
    EXPECT_NE(
        chosen.text.find(u"保存ダイアログで選んだ場所にバックアップを残しました: 「old.bak」"),
        std::u16string::npos);
    // With no backup made, the sentence about backups is left out altogether.
    EXPECT_EQ(session.savedInPlace({}, BackupPlace::BesideArchive).text,
              u"保存が完了しました。\r\n「bfile.qdt」を上書きしました。");

    // Nothing but a write in place says that the save is complete.
    for (const Notice& notice :
         {session.savedAsDownload(), session.writeRefused(), session.backupRefused(u"x.bak")})
        EXPECT_EQ(notice.text.find(u"保存が完了しました。"), std::u16string::npos)
            << ToUtf8(notice.text);
    EXPECT_NE(session.savedAsDownload().text.find(u"置き換えてください"), std::u16string::npos);
    EXPECT_NE(session.backupRefused(u"x.bak").text.find(u"「x.bak」"), std::u16string::npos);
}

}  // namespace
