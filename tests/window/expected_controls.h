// The window's 23 controls as a user sees them, written out here as literals
// apart from the window's own code, so that a slip in either shows up.
#pragma once

#include <QColor>
#include <QRect>

namespace window_tests {

enum class Kind { Button, TextBox, Image };

struct ExpectedControl {
    const char* name;      // UTF-8: how a user tells it, a button by its caption
    Kind kind;
    const char16_t* text;  // caption of a button, text of a text box at start
    QRect pixels;
    QRgb back;             // 0: none of its own
    double points;         // 0: no font of its own
    bool bold;
};

// In the window's stacking order, from the top down.
inline const ExpectedControl kExpected[] = {
    {"e^x", Kind::Button, u"e^x", {416, 192, 73, 25}, qRgb(192, 255, 255), 15.75, true},
    {"Text5", Kind::TextBox, u"перевод чисел", {0, 128, 113, 25}, 0, 14.25, true},
    {"Dec-Hex", Kind::Button, u"Dec-Hex", {0, 160, 73, 25}, qRgb(192, 255, 192), 14.25, true},
    {"Dec-Oct", Kind::Button, u"Dec-Oct", {0, 192, 73, 25}, qRgb(192, 255, 192), 14.25, true},
    {"Hex-Dec", Kind::Button, u"Hex-Dec", {0, 224, 73, 25}, qRgb(192, 255, 192), 14.25, true},
    {"Oct-Dec", Kind::Button, u"Oct-Dec", {0, 256, 73, 25}, qRgb(192, 255, 192), 14.25, true},
    {"n!", Kind::Button, u"n!", {408, 288, 73, 25}, qRgb(255, 255, 0), 15.75, true},
    {"Text4", Kind::TextBox, u"тригонометрические функции", {240, 0, 241, 22}, 0, 14.25, true},
    {"очистить", Kind::Button, u"очистить", {136, 312, 121, 25}, qRgb(255, 224, 192), 18, false},
    {"1/X", Kind::Button, u"1/X", {416, 168, 73, 25}, qRgb(192, 255, 255), 14.25, true},
    {"tg", Kind::Button, u"tg", {264, 24, 33, 25}, qRgb(255, 0, 0), 15.75, true},
    {"Cos", Kind::Button, u"Cos", {424, 24, 33, 25}, qRgb(255, 0, 0), 14.25, true},
    {"Sin", Kind::Button, u"Sin", {336, 24, 33, 25}, qRgb(255, 0, 0), 14.25, true},
    {"X*Y", Kind::Button, u"X*Y", {416, 144, 73, 25}, qRgb(192, 255, 255), 14.25, true},
    {"X/Y", Kind::Button, u"X/Y", {416, 120, 73, 25}, qRgb(192, 255, 255), 14.25, true},
    {"X-Y", Kind::Button, u"X-Y", {416, 96, 73, 25}, qRgb(192, 255, 255), 14.25, true},
    {"sqr", Kind::Button, u"sqr", {408, 256, 73, 25}, qRgb(255, 255, 0), 15.75, true},
    {"X+Y", Kind::Button, u"X+Y", {416, 72, 73, 25}, qRgb(192, 255, 255), 14.25, true},
    {"Text3", Kind::TextBox, u"", {136, 200, 161, 57}, 0, 0, false},
    {"Text2", Kind::TextBox, u"", {144, 80, 57, 33}, 0, 0, false},
    {"Text1", Kind::TextBox, u"", {112, 8, 65, 33}, 0, 0, false},
    {"До свидания!", Kind::Button, u"До свидания!", {0, 312, 121, 25}, qRgb(255, 224, 192), 14.25, true},
    {"Image1", Kind::Image, u"", {8, 8, 369, 295}, 0, 0, false},
};


inline const QColor kFormBack(255, 192, 128);

}  // namespace window_tests
