/*
 * Builds made-up archives that come out the same on every run. Each record is drawn from a
 * generator seeded with its own running number, which picks the names with their readings, the
 * years and a chain of stock phrases. The numbering runs on through all blocks, so a larger
 * archive begins with the same records as a smaller one. The finished blocks then go to
 * BuildEntries with a patterned 32-byte head.
 */
#include "biography/SampleArchive.h"

#include <array>

#include "biography/BlockLayout.h"
#include "codec/Ls11Encoder.h"
#include "common/Decimal.h"

namespace {

struct Reading {
    const char16_t* name;
    const char16_t* furigana;
};

// clang-format off
constexpr std::array<Reading, 20> kSurnames{{
    {u"織部", u"ｵﾘﾍﾞ"}, {u"武藤", u"ﾑﾄｳ"}, {u"上原", u"ｳｴﾊﾗ"}, {u"北島", u"ｷﾀｼﾞﾏ"},
    {u"森川", u"ﾓﾘｶﾜ"}, {u"島田", u"ｼﾏﾀﾞ"}, {u"伊沢", u"ｲｻﾞﾜ"}, {u"今村", u"ｲﾏﾑﾗ"},
    {u"浅野", u"ｱｻﾉ"}, {u"朝比奈", u"ｱｻﾋﾅ"}, {u"長谷部", u"ﾊｾﾍﾞ"}, {u"真壁", u"ﾏｶﾍﾞ"},
    {u"前川", u"ﾏｴｶﾜ"}, {u"柴山", u"ｼﾊﾞﾔﾏ"}, {u"丹生", u"ﾆｭｳ"}, {u"明石", u"ｱｶｼ"},
    {u"松浦", u"ﾏﾂｳﾗ"}, {u"三雲", u"ﾐｸﾓ"}, {u"大野", u"ｵｵﾉ"}, {u"竜野", u"ﾀﾂﾉ"},
}};
constexpr std::array<Reading, 20> kGivenNames{{
    {u"信行", u"ﾉﾌﾞﾕｷ"}, {u"勝頼", u"ｶﾂﾖﾘ"}, {u"景光", u"ｶｹﾞﾐﾂ"}, {u"氏清", u"ｳｼﾞｷﾖ"},
    {u"元成", u"ﾓﾄﾅﾘ"}, {u"義高", u"ﾖｼﾀｶ"}, {u"政直", u"ﾏｻﾅｵ"}, {u"忠興", u"ﾀﾀﾞｵｷ"},
    {u"長門", u"ﾅｶﾞﾄ"}, {u"宗久", u"ﾑﾈﾋｻ"}, {u"元春", u"ﾓﾄﾊﾙ"}, {u"昌信", u"ﾏｻﾉﾌﾞ"},
    {u"利勝", u"ﾄｼｶﾂ"}, {u"家次", u"ｲｴﾂｸﾞ"}, {u"秀綱", u"ﾋﾃﾞﾂﾅ"}, {u"光政", u"ﾐﾂﾏｻ"},
    {u"久通", u"ﾋｻﾐﾁ"}, {u"直盛", u"ﾅｵﾓﾘ"}, {u"隆景", u"ﾀｶｶｹﾞ"}, {u"重成", u"ｼｹﾞﾅﾘ"},
}};
constexpr std::array<const char16_t*, 24> kPhrases{{
    u"幼少より武芸に秀で、", u"主家の家臣として各地を転戦した。", u"その知略は近隣諸国に聞こえ、",
    u"城の普請に優れた手腕を見せた。", u"合戦では常に先陣を務め、", u"敵方の調略を退けて主君の信頼を得た。",
    u"領内の治水に力を尽くし、", u"民からは名君と慕われた。", u"晩年は出家して菩提を弔い、",
    u"茶の湯を好み、名物の茶器を数多く集めた。", u"兄と家督を争ったが敗れ、", u"諸国を流浪したのち仕官した。",
    u"水軍を率いて海上の戦いに功を立てた。", u"籠城戦では三月にわたり城を守り抜き、",
    u"和睦の使者として敵陣に赴いた。", u"鉄砲の扱いに長け、", u"若くして一軍の将となった。",
    u"謀反の疑いをかけられ、", u"一時は蟄居を命じられた。", u"和歌に通じ、多くの歌を残した。",
    u"家臣団をよくまとめ、", u"主家の滅亡後は帰農したと伝わる。", u"その最期には諸説がある。",
    u"子孫は代々藩の重臣を務めた。",
}};
// clang-format on

// A small deterministic generator, so that every run makes the same archive.
class Generator {
public:
    // The low bit is forced on because a state of 0 would stay 0 through every shift in below();
    // record 0 thus starts from state 1.
    explicit Generator(std::uint32_t seed) : state_((seed * 2654435761u) | 1) {}
    // Gives 0 to bound - 1 and advances the state; bound must not be 0. From state 1 the three
    // steps give 8193, 8193 and 270369, so below(20) is 9 and record 0 gets the surname 朝比奈.
    std::uint32_t below(std::uint32_t bound) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ % bound;
    }

private:
    std::uint32_t state_;
};

template <std::size_t N>
const Reading& Pick(const std::array<Reading, N>& readings, Generator& generator) {
    return readings[generator.below(N)];
}

// Every draw moves the generator on, so adding, dropping or reordering one changes the later parts
// of this record, though not other records.
RetRecord MakeRecord(std::uint32_t number) {
    Generator generator(number);
    const Reading& surname = Pick(kSurnames, generator);
    const Reading& given = Pick(kGivenNames, generator);
    RetRecord record;
    record.Name.setText(std::u16string(surname.name) + given.name);
    record.Furigana.setText(std::u16string(surname.furigana) + given.furigana);
    const int born = 1500 + static_cast<int>(generator.below(80));
    // About one record in eight hides the birth year, but the second year is still counted from
    // born, 20 to 69 years later.
    const std::u16string birth = generator.below(8) == 0 ? u"????" : DecimalText(born);
    record.BirthYear.setText(birth + u'～' +
                             DecimalText(born + 20 + static_cast<int>(generator.below(50))));
    std::u16string text =
        std::u16string(given.name) + u"は" + surname.name + u"家の当主の次男として生まれた。";
    const int phrases = 6 + static_cast<int>(generator.below(12));
    for (int i = 0; i < phrases; ++i) {
        text += kPhrases[generator.below(kPhrases.size())];
        if (generator.below(4) == 0) text += u'\n';
    }
    record.Text.setText(text);
    return record;
}

}  // namespace

EntryList MakeSampleEntries(int blocks) {
    // A negative count is taken as 0; cast directly it would become a huge size.
    std::vector<RetBlock> records(static_cast<std::size_t>(std::max(blocks, 0)));
    std::uint32_t number = 0;
    for (RetBlock& block : records) {
        for (RetRecord& record : block.Records) record = MakeRecord(number++);
    }
    if (!records.empty()) {
        // Only the name is replaced; the furigana stays the drawn one. As the text begins with a
        // special surname, setText stores those five characters as six code bytes.
        records[0].Records[10].Name.setText(u"*朧月霞城道円");
        records[0].Records[20].Name.setText(u"*白露霜庵宗匠");
    }
    Bytes head(32);
    for (std::size_t i = 0; i < head.size(); ++i) head[i] = static_cast<std::uint8_t>(i * 7 + 1);
    std::vector<BlockIndex> indexes;
    return BuildEntries(head, records, indexes);
}

Bytes MakeSampleArchive(int blocks) {
    return ls11::Encode(MakeSampleEntries(blocks));
}
