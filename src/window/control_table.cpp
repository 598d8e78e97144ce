// The window's controls as rows, checked when built, and the conversions of
// their units.
#include "window/control_table.h"

#include "window/drawn_text/caption_family.h"

namespace window {
namespace {

// Blue sits in the high byte, so these read backwards from web colours: kPalePeach is blue C0,
// green E0, red FF, which toQColor turns into QColor(255, 224, 192).
constexpr BgrColor kPaleCyan = 0x00FFFFC0;
constexpr BgrColor kRed = 0x000000FF;
constexpr BgrColor kYellow = 0x0000FFFF;
constexpr BgrColor kPaleGreen = 0x00C0FFC0;
constexpr BgrColor kPalePeach = 0x00C0E0FF;

// Point sizes are fractional, so they go to Qt through setPointSizeF.
constexpr ControlFont kBold1425{14.25, true};
constexpr ControlFont kBold1575{15.75, true};
constexpr ControlFont kRegular18{18.0, false};

// Short names that keep each row of the table on one line.
constexpr auto B = ControlKind::Button;
constexpr auto T = ControlKind::TextBox;
constexpr auto I = ControlKind::Image;
// Fits each optional column of a row, whatever its type: back colour, font or tab index.
constexpr std::nullopt_t none = std::nullopt;
constexpr std::monostate nothing;

using enum core::CommandId;
using enum core::Field;

}  // namespace

// clang-format off
constexpr std::array<ControlRow, 23> kControls{{
    // name      kind what it stands for   text at start                   left   top  width height back colour font        tab
    {"Command17", B, PowerOfX,            u"",                            6240, 2880,  1095,   375, kPaleCyan,  kBold1575,    21},
    {"Text5",     T, ConversionHeading,   u"перевод чисел",                  0, 1920,  1695,   375, none,       kBold1425,    20},
    {"Command16", B, DecimalToHex,        u"",                               0, 2400,  1095,   375, kPaleGreen, kBold1425,    19},
    {"Command15", B, DecimalToOct,        u"",                               0, 2880,  1095,   375, kPaleGreen, kBold1425,    18},
    {"Command14", B, HexToDecimal,        u"",                               0, 3360,  1095,   375, kPaleGreen, kBold1425,    17},
    {"Command13", B, OctToDecimal,        u"",                               0, 3840,  1095,   375, kPaleGreen, kBold1425,    16},
    {"Command12", B, FactorialX,          u"",                            6120, 4320,  1095,   375, kYellow,    kBold1575,    15},
    {"Text4",     T, TrigonometryHeading, u"тригонометрические функции",  3600,    0,  3615,   330, none,       kBold1425,    14},
    {"Command11", B, ClearFields,         u"",                            2040, 4680,  1815,   375, kPalePeach, kRegular18,   13},
    {"Command10", B, ReciprocalX,         u"",                            6240, 2520,  1095,   375, kPaleCyan,  kBold1425,    12},
    {"Command9",  B, TangentX,            u"",                            3960,  360,   495,   375, kRed,       kBold1575,    11},
    {"Command8",  B, CosineX,             u"",                            6360,  360,   495,   375, kRed,       kBold1425,    10},
    {"Command7",  B, SineX,               u"",                            5040,  360,   495,   375, kRed,       kBold1425,     9},
    {"Command6",  B, MultiplyXY,          u"",                            6240, 2160,  1095,   375, kPaleCyan,  kBold1425,     8},
    {"Command5",  B, DivideXY,            u"",                            6240, 1800,  1095,   375, kPaleCyan,  kBold1425,     7},
    {"Command4",  B, SubtractXY,          u"",                            6240, 1440,  1095,   375, kPaleCyan,  kBold1425,     6},
    {"Command3",  B, SquareRootX,         u"",                            6120, 3840,  1095,   375, kYellow,    kBold1575,     5},
    {"Command2",  B, AddXY,               u"",                            6240, 1080,  1095,   375, kPaleCyan,  kBold1425,     4},
    {"Text3",     T, Result,              u"",                            2040, 3000,  2415,   855, none,       none,          3},
    {"Text2",     T, Y,                   u"",                            2160, 1200,   855,   495, none,       none,          2},
    {"Text1",     T, X,                   u"",                            1680,  120,   975,   495, none,       none,          1},
    {"Command1",  B, SayGoodbye,          u"",                               0, 4680,  1815,   375, kPalePeach, kBold1425,     0},
    {"Image1",    I, nothing,             u"",                             120,  120,  5535,  4425, none,       none,       none},
}};
// clang-format on

namespace {

// Goes through the commands by number, so it relies on their ids running from 0 to kCommandCount -
// 1.
constexpr bool eachCommandOnOneButton() {
    for (std::size_t command = 0; command < core::kCommandCount; ++command) {
        int buttons = 0;
        for (const ControlRow& row : kControls) {
            const auto* id = std::get_if<core::CommandId>(&row.subject);
            // A command on anything but a button adds 100, so the sum can't come to 1: one button
            // gives 1, two give 2, a button and a text box 101.
            if (id && *id == core::CommandId(command)) buttons += row.kind == ControlKind::Button ? 1 : 100;
        }
        if (buttons != 1) return false;
    }
    // The other direction: the count above passes over a button that holds a field or nothing.
    // ControlCaptions takes a button's command with std::get, which throws when the row holds
    // something else.
    for (const ControlRow& row : kControls) {
        if (row.kind == ControlKind::Button && !(std::holds_alternative<core::CommandId>(row.subject) && row.backColor)) return false;
    }
    return true;
}

// The same count for fields, where a text box whose name differs from its field's name also adds
// 100 and fails the build.
constexpr bool eachFieldInOneTextBoxOfItsName() {
    for (core::Field field : core::kAllFields) {
        int boxes = 0;
        for (const ControlRow& row : kControls) {
            const auto* shown = std::get_if<core::Field>(&row.subject);
            if (shown && *shown == field) boxes += row.kind == ControlKind::TextBox && row.name == core::fieldName(field) ? 1 : 100;
        }
        if (boxes != 1) return false;
    }
    // Catches a text box that holds a command or nothing, which the loop over the fields doesn't
    // count.
    for (const ControlRow& row : kControls) {
        if (row.kind == ControlKind::TextBox && !std::holds_alternative<core::Field>(row.subject)) return false;
    }
    return true;
}

// Exactly one: no picture leaves 0, two give 2, and a picture that stands for a command or a field
// gives 100.
constexpr bool onePictureStandingForNothing() {
    int pictures = 0;
    for (const ControlRow& row : kControls) {
        if (row.kind == ControlKind::Image) pictures += std::holds_alternative<std::monostate>(row.subject) ? 1 : 100;
    }
    return pictures == 1;
}

constexpr bool distinctTabIndexes() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        for (std::size_t j = i + 1; j < kControls.size(); ++j) {
            // The first test asks whether an index is there, not whether it is nonzero, so index 0
            // is compared too. Without it, two rows that have no index would count as equal and be
            // refused.
            if (kControls[i].tabIndex && kControls[i].tabIndex == kControls[j].tabIndex) return false;
            // ControlCaptions::giveTo finds each control by its name, so a shared name would lead
            // two rows to the same control.
            if (kControls[i].name == kControls[j].name) return false;
        }
    }
    return true;
}

// These can read the rows while compiling because kControls is defined constexpr above, though the
// header declares it only as const. A row that breaks a rule stops the build.
static_assert(eachCommandOnOneButton(), "a command on no button or on two, or a button without a command or colour");
static_assert(eachFieldInOneTextBoxOfItsName(), "a field in no text box or in two, or a text box not named as its field");
static_assert(onePictureStandingForNothing(), "the window has one picture");
static_assert(distinctTabIndexes(), "two controls share a tab index or a name");

}  // namespace

// Whole-number division drops any remainder. The table's measures are all multiples of 15, so they
// lose nothing: 1095 by 375 twips become 73 by 25 pixels.
QSize pixelSize(int widthTwips, int heightTwips) {
    return {widthTwips / kTwipsPerPixel, heightTwips / kTwipsPerPixel};
}

// Corner and size are converted separately: Command17 comes to (416, 192) and 73 by 25 pixels.
// With measures that aren't multiples of 15, the right and bottom edges could land a pixel off
// from converting them directly.
QRect pixelRect(const ControlRow& row) {
    return {QPoint(row.left / kTwipsPerPixel, row.top / kTwipsPerPixel), pixelSize(row.width, row.height)};
}

// Red comes from the low byte, and the top byte is ignored: kFormBackColor, 0x0080C0FF, becomes
// QColor(255, 192, 128).
QColor toQColor(BgrColor color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// Weight and italic are set even where they equal the defaults: resolving against the window's
// font fills in whatever was left unset, so a bold or italic window font would otherwise show
// through.
QFont toQFont(const ControlFont& font) {
    QFont result(captionFamily());
    result.setPointSizeF(font.points);
    result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    result.setItalic(false);
    return result;
}

// An empty result differs from a default QFont set on the control: callers can tell that the row
// asks for nothing. Where ControlCaptions needs a font anyway, it puts in an unset QFont, which
// resolves to the window's.
std::optional<QFont> rowFont(const ControlRow& row) {
    if (!row.font) return std::nullopt;
    return toQFont(*row.font);
}

}  // namespace window
