#pragma once

#include <array>

// The editor window's controls in twips (1/1440 inch), in their tab order, and their conversion
// to pixels at the system's resolution. A control inside a frame is placed relative to it.
enum class ControlId : int {
    txtSearch = 100,
    btnSearch,
    lstName,
    btnRegist,
    btnDelete,
    btnImport,
    btnExport,
    frmRetData,
    txtFurigana,
    txtBirthYear,
    frmRetText,
    txtRetText,
    btnSave,
    btnExit,
    lblFurigana,
    lblBirthYear,
    lblRetText,
};

enum class ControlKind { OneLineBox, Button, List, Frame, Label, TextBox };

struct ControlPlace {
    ControlId id;
    ControlKind kind;
    const wchar_t* caption;
    int left, top, width, height;
    ControlId frame;  // the frame it lies in, or its own id
};

// clang-format off
inline constexpr std::array<ControlPlace, 17> kControls = {{
    {ControlId::txtSearch,    ControlKind::OneLineBox, L"",         150,  150, 1515,  315, ControlId::txtSearch},
    {ControlId::btnSearch,    ControlKind::Button,     L"検索",    1650,  150,  615,  315, ControlId::btnSearch},
    {ControlId::lstName,      ControlKind::List,       L"",         150,  600, 2115, 3300, ControlId::lstName},
    {ControlId::btnRegist,    ControlKind::Button,     L"登録",     300, 4020,  915,  315, ControlId::btnRegist},
    {ControlId::btnDelete,    ControlKind::Button,     L"削除",    1200, 4020,  915,  315, ControlId::btnDelete},
    {ControlId::btnImport,    ControlKind::Button,     L"取込",    2400,  150,  915,  315, ControlId::btnImport},
    {ControlId::btnExport,    ControlKind::Button,     L"出力",    3315,  150,  915,  315, ControlId::btnExport},
    {ControlId::frmRetData,   ControlKind::Frame,      L"データ",  2400,  600, 4665, 1065, ControlId::frmRetData},
    {ControlId::txtFurigana,  ControlKind::OneLineBox, L"",         900,  300, 2205,  270, ControlId::frmRetData},
    {ControlId::txtBirthYear, ControlKind::OneLineBox, L"",         900,  660, 1005,  270, ControlId::frmRetData},
    {ControlId::frmRetText,   ControlKind::Frame,      L"テキスト", 2400, 1800, 4665, 2115, ControlId::frmRetText},
    {ControlId::txtRetText,   ControlKind::TextBox,    L"",         900,  300, 3615, 1665, ControlId::frmRetText},
    {ControlId::btnSave,      ControlKind::Button,     L"保存",    4500, 4020, 1215,  315, ControlId::btnSave},
    {ControlId::btnExit,      ControlKind::Button,     L"終了",    5850, 4020, 1215,  315, ControlId::btnExit},
    {ControlId::lblFurigana,  ControlKind::Label,      L"ふりがな", 180,  345,  585,  165, ControlId::frmRetData},
    {ControlId::lblBirthYear, ControlKind::Label,      L"生年",     180,  705,  450,  165, ControlId::frmRetData},
    {ControlId::lblRetText,   ControlKind::Label,      L"列伝",     150,  345,  450,  165, ControlId::frmRetText},
}};
// clang-format on

inline constexpr int kClientWidthTwips = 7215;
inline constexpr int kClientHeightTwips = 4500;

// Twips at dotsPerInch, rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips, int dotsPerInch) {
    return (twips * dotsPerInch + 720) / 1440;
}

struct PixelRect {
    int left, top, width, height;
};

// Where the control lies in the window's client area, in pixels.
PixelRect PlaceOf(const ControlPlace& control, int dotsPerInch);
