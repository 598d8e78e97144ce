// Text from outside the program (its arguments, the environment, Qt's own
// words about them) made safe to write into a one-line message on a terminal.
// No fault of a version: it guards against what the caller passes, and stays.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// The bytes as UTF-8 that a terminal shows as it is, on one line, and at most
// maxCharacters characters long (then ending in "…"). What a terminal would
// act on or that would break the line is written as an escape instead:
// control characters as \e, \n, \t … or \x07, the C1 controls, the line and
// paragraph separators and the bidirectional controls as \u202E, a byte that
// is no UTF-8 as \xFF, and the backslash itself as \\. No escape is cut.
std::string terminalSafeText(std::string_view bytes, std::size_t maxCharacters = 80);

// Whether a terminal must not get the character raw: it acts on it (the C0
// and C1 controls and DEL), breaks the line there (the line and paragraph
// separators), turns the text around it (the bidirectional controls), or it
// hides between two characters (U+FEFF). Every message of the program's
// escapes these (terminalSafeText, and Qt's own messages, platform_start.h).
bool mustNotReachTerminalRaw(char32_t c);

}  // namespace app
