// Reading a field's text as a number.
#pragma once

#include <string_view>

namespace runtime {

// The double that a text spells. Blanks are ignored wherever they stand, also
// inside the digits and the prefix ("1 000", "& H FF"); they are space, tab,
// CR, LF, U+00A0 and U+202F, and no others (U+2009, U+2007 and U+3000 are
// errors). The empty text, or blanks alone, is 0.
//   decimal:      [sign] mantissa [("E" | "e") [sign] digits]
//                 mantissa: digits with at most one "." or "," among or around
//                 them, and at least one digit: "5", "-3,5", ".5", "5.", "1e-7"
//   hexadecimal:  [sign] ("&H" | "&h") [sign] hexadecimal digits   ("&HFF", "&h-ff")
//   octal:        [sign] ("&O" | "&o" | "&") [sign] octal digits     ("&O17", "&17", "&-17")
//                 and "&0" [sign] octal digits, the prefix that "Oct-Dec" adds
//                 ("&0-17" is -15; "&017" is the digits 017 after "&")
// One sign at most, before or after the prefix ("-&H-FF" is an error), and a
// sign needs digits ("&H-" and "-&H" are errors); a prefix alone is 0.
// Hexadecimal and octal digits are an unsigned magnitude of any length. Every
// result is correctly rounded and independent of the process locale.
// Raises TypeMismatch for any other text, Overflow for a magnitude beyond the
// largest finite double; a magnitude too small for a double gives 0.
double numberFromText(std::u16string_view text);

}  // namespace runtime
