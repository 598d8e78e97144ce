// What the program's messages make of text from outside before a terminal
// shows it: one line, nothing a terminal acts on, at most so many characters.
#include <gtest/gtest.h>

#include <string>

#include "app/terminal_safe_text.h"

namespace {

struct Case {
    const char* name;
    std::string bytes;
    std::string shown;
};

const Case kCases[] = {
    {"plain ASCII and Cyrillic stay", "-x7 абв", "-x7 абв"},
    {"escape, bell, new line", "\x1b]0;t\a\x1b[2J\nx", "\\e]0;t\\a\\e[2J\\nx"},
    {"tab, carriage return, backspace, vertical tab, form feed", "\t\r\b\v\f", "\\t\\r\\b\\v\\f"},
    {"other C0 controls and DEL in hex", std::string("\x00\x01\x1f\x7f", 4), "\\x00\\x01\\x1F\\x7F"},
    {"the backslash itself", "a\\e", "a\\\\e"},
    {"C1 controls (CSI, NEL)", "\xc2\x9b" "2J\xc2\x85", "\\u009B2J\\u0085"},
    {"line and paragraph separators", "a\xe2\x80\xa8" "b\xe2\x80\xa9", "a\\u2028b\\u2029"},
    {"bidirectional controls", "\xe2\x80\xae" "abc\xe2\x81\xa6\xe2\x80\x8f\xd8\x9c", "\\u202Eabc\\u2066\\u200F\\u061C"},
    {"zero-width no-break space", "X\xef\xbb\xbfY", "X\\uFEFFY"},
    {"a byte that starts nothing", "a\xff" "b\x80", "a\\xFFb\\x80"},
    {"an overlong slash", "\xc0\xaf", "\\xC0\\xAF"},
    {"a surrogate in UTF-8", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
    {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    {"a sequence cut short at the end", "z\xd0", "z\\xD0"},
    {"emoji and CJK stay", "\xf0\x9f\x98\x80\xe6\x95\xb0", "\xf0\x9f\x98\x80\xe6\x95\xb0"},
};

TEST(TerminalSafeText, EscapesWhatATerminalWouldActOn) {
    for (const Case& c : kCases) EXPECT_EQ(app::terminalSafeText(c.bytes), c.shown) << c.name;
}

TEST(TerminalSafeText, ShortensToTheLimitWithoutCuttingAnEscape) {
    const std::string eighty(80, 'z');
    EXPECT_EQ(app::terminalSafeText(eighty), eighty);  // exactly the limit: whole
    EXPECT_EQ(app::terminalSafeText(eighty + "z"), std::string(79, 'z') + "…");
    EXPECT_EQ(app::terminalSafeText(std::string(131'000, 'z')), std::string(79, 'z') + "…");
    // The limit counts characters, not bytes.
    std::string cyrillic;
    for (int i = 0; i < 100; ++i) cyrillic += "ж";
    std::string shortened;
    for (int i = 0; i < 9; ++i) shortened += "ж";
    EXPECT_EQ(app::terminalSafeText(cyrillic, 10), shortened + "…");
    // An escape that would cross the limit goes whole, with the ellipsis.
    EXPECT_EQ(app::terminalSafeText("abcdefg\x1b" "xyz", 9), "abcdefg…");
    EXPECT_EQ(app::terminalSafeText("abcdef\x1b", 8), "abcdef\\e");
}

}  // namespace
