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

// Every font the window sets asks for this family; its stand-in is registered
// in process_set_up.cpp.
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

// Checked when built: every command on one button, every field in one text
// box of its name, one picture, no two controls at one tab index.
extern const std::array<ControlRow, 23> kControls;

QRect pixelRect(const ControlRow& row);
QSize pixelSize(int widthTwips, int heightTwips);
QColor toQColor(BgrColor color);
// The row's font in the family the captions are drawn in (captionFamily).
QFont toQFont(const ControlFont& font);

// kCaptionFamily where the system has it, else the first of its stand-ins that
// the system has, else kCaptionFamily, for the system to replace; looked up
// once, once the application is made. Asked for by name, a missing family
// costs each font of it a search through every face on the system for the
// family's fallbacks (Qt asks fontconfig to sort them all, once for each
// script), and the stand-in that is found then another one for its own.
QString captionFamily();
// Z003 as kCaptionFamily's stand-in, for captionFamily and Qt's own
// replacement; once, before the application is made (process_set_up.h).
void registerCaptionFontStandIns();

}  // namespace window
