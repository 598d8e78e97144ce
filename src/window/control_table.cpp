#include "window/control_table.h"

#include "window/qt_text.h"

namespace window {
namespace {

constexpr BgrColor kPaleCyan = 0x00FFFFC0;
constexpr BgrColor kRed = 0x000000FF;
constexpr BgrColor kYellow = 0x0000FFFF;
constexpr BgrColor kPaleGreen = 0x00C0FFC0;
constexpr BgrColor kPalePeach = 0x00C0E0FF;

constexpr ControlFont kBold1425{14.25, true};
constexpr ControlFont kBold1575{15.75, true};
constexpr ControlFont kRegular18{18.0, false};

constexpr auto B = ControlKind::Button;
constexpr auto T = ControlKind::TextBox;
constexpr auto I = ControlKind::Image;
constexpr std::nullopt_t none = std::nullopt;

}  // namespace

// clang-format off
const std::array<ControlRow, 23> kControls{{
    // name        kind text                             left   top  width height back colour font              tab
    {"Command17", B, u"",                                6240, 2880, 1095,  375, kPaleCyan,  kBold1575,        21},
    {"Text5",     T, u"перевод чисел",                      0, 1920, 1695,  375, none,       kBold1425,        20},
    {"Command16", B, u"",                                   0, 2400, 1095,  375, kPaleGreen, kBold1425,        19},
    {"Command15", B, u"",                                   0, 2880, 1095,  375, kPaleGreen, kBold1425,        18},
    {"Command14", B, u"",                                   0, 3360, 1095,  375, kPaleGreen, kBold1425,        17},
    {"Command13", B, u"",                                   0, 3840, 1095,  375, kPaleGreen, kBold1425,        16},
    {"Command12", B, u"",                                6120, 4320, 1095,  375, kYellow,    kBold1575,        15},
    {"Text4",     T, u"тригонометрические функции",      3600,    0, 3615,  330, none,       kBold1425,        14},
    {"Command11", B, u"",                                2040, 4680, 1815,  375, kPalePeach, kRegular18,       13},
    {"Command10", B, u"",                                6240, 2520, 1095,  375, kPaleCyan,  kBold1425,        12},
    {"Command9",  B, u"",                                3960,  360,  495,  375, kRed,       kBold1575,        11},
    {"Command8",  B, u"",                                6360,  360,  495,  375, kRed,       kBold1425,        10},
    {"Command7",  B, u"",                                5040,  360,  495,  375, kRed,       kBold1425,         9},
    {"Command6",  B, u"",                                6240, 2160, 1095,  375, kPaleCyan,  kBold1425,         8},
    {"Command5",  B, u"",                                6240, 1800, 1095,  375, kPaleCyan,  kBold1425,         7},
    {"Command4",  B, u"",                                6240, 1440, 1095,  375, kPaleCyan,  kBold1425,         6},
    {"Command3",  B, u"",                                6120, 3840, 1095,  375, kYellow,    kBold1575,         5},
    {"Command2",  B, u"",                                6240, 1080, 1095,  375, kPaleCyan,  kBold1425,         4},
    {"Text3",     T, u"",                                2040, 3000, 2415,  855, none,       none,              3},
    {"Text2",     T, u"",                                2160, 1200,  855,  495, none,       none,              2},
    {"Text1",     T, u"",                                1680,  120,  975,  495, none,       none,              1},
    {"Command1",  B, u"",                                   0, 4680, 1815,  375, kPalePeach, kBold1425,         0},
    {"Image1",    I, u"",                                 120,  120, 5535, 4425, none,       none,           none},
}};
// clang-format on

QSize pixelSize(int widthTwips, int heightTwips) {
    return {widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel};
}

QRect pixelRect(const ControlRow& row) {
    return {QPoint(row.left / kTwipsPerPixel, row.top / kTwipsPerPixel), pixelSize(row.width, row.height)};
}

QColor toQColor(BgrColor color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QFont toQFont(const ControlFont& font) {
    QFont result(toQString(kCaptionFamily));
    result.setPointSizeF(font.points);
    result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    result.setItalic(false);
    return result;
}

}  // namespace window
