/*
 * Builds the benchmark archive from random picks out of three fixed word lists. Each biography is
 * put together in UTF-8, converted to code page 932 as a whole and appended to the current block
 * until that is full. One converter and one random generator serve all the blocks, so a change in
 * how many numbers one biography draws alters all the text after it.
 */
#include "bench/BenchText.h"

#include <iconv.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kBlocks = 200;
constexpr std::size_t kBlockBytes = 15000;

// clang-format off
const char* const kSurnames[] = {"織田", "豊臣", "徳川", "武田", "上杉", "毛利", "島津", "伊達",
                                 "北条", "今川", "浅井", "朝倉", "長宗我部", "真田", "前田", "黒田"};
const char* const kGivenNames[] = {"信長", "秀吉", "家康", "信玄", "謙信", "元就", "義久", "政宗",
                                   "氏康", "義元", "長政", "義景", "元親", "幸村", "利家", "官兵衛"};
const char* const kPhrases[] = {
    "の家臣。", "の嫡男。", "幼名は", "と称した。", "桶狭間の戦いで", "武功を挙げる。",
    "主君の命により", "城の守備を任される。", "のちに", "家督を継ぎ、", "領国の経営に尽力した。",
    "合戦では先陣を務め、", "敵将を討ち取った。", "知略に優れ、", "外交にも手腕を発揮した。",
    "本能寺の変の後、", "天下統一に貢献する。", "関ヶ原の戦いでは", "東軍に属した。",
    "西軍に属し、", "敗れて所領を失う。", "晩年は出家して", "茶の湯を好んだ。",
    "一族とともに", "各地を転戦した。", "その武勇は広く知られ、", "「鬼」と恐れられた。",
};
// clang-format on

std::string ToCp932(iconv_t converter, const std::string& utf8) {
    // Room enough for one call: a kanji takes 3 bytes in UTF-8 and 2 in code page 932.
    std::string out(utf8.size() * 2 + 8, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    if (iconv(converter, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1))
        throw std::runtime_error("iconv cannot convert the benchmark text");
    // iconv leaves in outLeft the bytes it did not use, so this cuts the zero padding off the end.
    out.resize(out.size() - outLeft);
    return out;
}

// One record's worth: a name, a reading-like line, a birth year and a few sentences.
std::string Biography(std::mt19937& random) {
    auto pick = [&](const auto& list) { return std::string(list[random() % std::size(list)]); };
    const std::string name = pick(kSurnames) + pick(kGivenNames);
    std::string text = name + "\r\n" + std::to_string(1500 + random() % 100) + "～" +
                       std::to_string(1560 + random() % 60) + "\r\n" + name;
    // 6 to 15 phrases, about a third of them followed by another name.
    const int sentences = 6 + static_cast<int>(random() % 10);
    for (int s = 0; s < sentences; ++s) {
        text += pick(kPhrases);
        if (random() % 3 == 0) text += pick(kSurnames) + pick(kGivenNames);
        if (random() % 8 == 0) text += "\r\n";
    }
    return text + "\r\n";
}

}  // namespace

EntryList MakeBenchEntries() {
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv knows no CP932");
    // The fixed seed is what makes the text the same on every run.
    std::mt19937 random(1582);
    EntryList entries;
    entries.push_back(Bytes(64, 0x20));
    for (int block = 0; block < kBlocks; ++block) {
        Bytes entry;
        // The size is tested before a biography is added, so a block ends with a whole one and may
        // run somewhat past kBlockBytes.
        while (entry.size() < kBlockBytes) {
            const std::string bytes = ToCp932(converter, Biography(random));
            entry.insert(entry.end(), bytes.begin(), bytes.end());
        }
        entries.push_back(std::move(entry));
    }
    iconv_close(converter);
    return entries;
}
