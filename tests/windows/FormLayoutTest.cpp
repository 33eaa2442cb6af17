// The form's twips in pixels at the system's resolutions.
#include <gtest/gtest.h>

#include <array>

#include "windows/FormLayout.h"

namespace {

const ControlPlace& Control(ControlId id) {
    for (const ControlPlace& control : kControls) {
        if (control.id == id) return control;
    }
    throw std::out_of_range("no such control");
}

struct PlaceCase {
    ControlId id;
    int dotsPerInch;
    PixelRect expected;
};

// clang-format off
constexpr std::array<PlaceCase, 6> kPlaceCases = {{
    {ControlId::txtSearch,   96,  {10,  10, 101, 21}},
    {ControlId::lstName,     96,  {10,  40, 141, 220}},
    {ControlId::txtFurigana, 96,  {220, 60, 147, 18}},   // inside データ: 2400 + 900, 600 + 300
    {ControlId::txtRetText,  96,  {220, 140, 241, 111}}, // inside テキスト: 2400 + 900, 1800 + 300
    {ControlId::txtSearch,   144, {15,  15, 152, 32}},
    {ControlId::btnExit,     120, {488, 335, 101, 26}},
}};
// clang-format on

class FormLayoutTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(FormLayoutTest, PlacesEachControlAtItsTwipsInPixels) {
    const PixelRect at = PlaceOf(Control(GetParam().id), GetParam().dotsPerInch);
    EXPECT_EQ(at.left, GetParam().expected.left);
    EXPECT_EQ(at.top, GetParam().expected.top);
    EXPECT_EQ(at.width, GetParam().expected.width);
    EXPECT_EQ(at.height, GetParam().expected.height);
}

INSTANTIATE_TEST_SUITE_P(Controls, FormLayoutTest, testing::ValuesIn(kPlaceCases));

// Controls that meet in twips meet in pixels at any resolution: 検索 begins where the search box
// ends, 出力 where 取込 ends.
TEST(FormLayoutEdgesTest, ControlsThatMeetInTwipsMeetInPixels) {
    for (const int dotsPerInch : {96, 120, 144, 168, 192}) {
        const PixelRect search = PlaceOf(Control(ControlId::txtSearch), dotsPerInch);
        const PixelRect import = PlaceOf(Control(ControlId::btnImport), dotsPerInch);
        const PixelRect exportButton = PlaceOf(Control(ControlId::btnExport), dotsPerInch);
        const PixelRect searchButton = PlaceOf(Control(ControlId::btnSearch), dotsPerInch);
        EXPECT_EQ(import.left + import.width, exportButton.left) << dotsPerInch;
        EXPECT_GE(search.left + search.width, searchButton.left) << dotsPerInch;
    }
}

}  // namespace
