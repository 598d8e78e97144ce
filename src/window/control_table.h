// The window's 23 controls as data: one row each, in the order in which the
// window lists them, which is also their stacking order from the top down.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include <QColor>
#include <QFont>
#include <QRect>

#include "core/command_table.h"
#include "core/fields.h"

namespace window {

enum class ControlKind { Button, TextBox, Image };

// A colour as 0x00BBGGRR: blue in the high byte, red in the low one.
using BgrColor = std::uint32_t;

struct ControlFont {
    double points;
    bool bold;
};

// What a control stands for: a button its command (caption, words for a screen
// reader, Click), a text box its field; the picture nothing.
using ControlSubject = std::variant<std::monostate, core::CommandId, core::Field>;

struct ControlRow {
    std::string_view name;     // objectName; a text box's is its field's name
    ControlKind kind;
    ControlSubject subject;
    std::u16string_view text;  // a text box's text at start
    int left, top, width, height;  // twips, from the top left corner of the client area
    std::optional<BgrColor> backColor;  // buttons only; text boxes use the system's edit colours
    std::optional<ControlFont> font;    // none: the window's default font
    std::optional<int> tabIndex;        // none: takes no focus
};

inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch

// The window itself.
inline constexpr BgrColor kFormBackColor = 0x0080C0FF;
// Every button's caption and focus mark, whatever the desktop's theme: the
// faces keep their colours, so the captions keep theirs. Black reads on every
// face, least on red (5.25:1).
inline constexpr BgrColor kCaptionColor = 0x00000000;
inline constexpr int kFormClientWidth = 7425;   // twips
inline constexpr int kFormClientHeight = 5070;  // twips

// Checked when built: every command on one button, every field in one text
// box of its name, one picture, no two controls at one tab index.
extern const std::array<ControlRow, 23> kControls;

QRect pixelRect(const ControlRow& row);
QSize pixelSize(int widthTwips, int heightTwips);
QColor toQColor(BgrColor color);
// The row's font in the family the captions are drawn in
// (drawn_text/caption_family.h).
QFont toQFont(const ControlFont& font);
// The font that the row gives its control, set on it over the window's; none
// where the control has the window's.
std::optional<QFont> rowFont(const ControlRow& row);

}  // namespace window
