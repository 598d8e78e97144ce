// The window's 23 controls as data: one row each, in the order in which the
// window lists them, which is also their stacking order from the top down.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QRect>

namespace window {

enum class ControlKind { Button, TextBox, Image };

// A colour as the window's description writes it, &H00BBGGRR&.
using BgrColor = std::uint32_t;

struct ControlFont {
    double points;
    bool bold;
};

struct ControlRow {
    std::string_view name;     // objectName: "Command1" … "Command17", "Text1" … "Text5", "Image1"
    ControlKind kind;
    std::u16string_view text;  // a text box's text at start; buttons take their caption from core::CommandTable
    int left, top, width, height;  // twips, from the top left corner of the client area
    std::optional<BgrColor> backColor;  // buttons only; text boxes use the system's edit colours
    std::optional<ControlFont> font;    // none: the window's default font
    std::optional<int> tabIndex;        // none: takes no focus
};

// Every font the window sets is of this family; see form1.cpp for its stand-ins.
inline constexpr std::string_view kCaptionFamily = "Mistral";

inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch

// The window itself.
inline constexpr BgrColor kFormBackColor = 0x0080C0FF;
// Every button's caption and focus mark, whatever the desktop's theme: the
// faces keep their colours, so the captions keep theirs. Black reads on every
// face, least on red (5.25:1).
inline constexpr BgrColor kCaptionColor = 0x00000000;
inline constexpr int kFormClientWidth = 7425;   // twips
inline constexpr int kFormClientHeight = 5070;  // twips

extern const std::array<ControlRow, 23> kControls;

QRect pixelRect(const ControlRow& row);
QSize pixelSize(int widthTwips, int heightTwips);
QColor toQColor(BgrColor color);
QFont toQFont(const ControlFont& font);

}  // namespace window
