// Reading a field's text as a number.
#pragma once

#include <string_view>

namespace runtime {

// The double that a text spells. Blanks (space, tab, CR, LF, U+00A0, U+202F)
// are ignored wherever they stand; the empty text is 0.
//   decimal:      [sign] digits [("." | ",") digits] [("E" | "e") [sign] digits]
//                 with at least one mantissa digit: "5", "-3,5", ".5", "1e-7"
//   hexadecimal:  [sign] "&H" [sign] hex digits      ("&HFF", "&h-ff")
//   octal:        [sign] ("&O" | "&0") [sign] octal digits, or "&" octal digits
//                 ("&O17", "&017", "&17" and "&0-17" is -15)
// Hexadecimal and octal digits are an unsigned magnitude of any length; a prefix
// without digits is 0. Every result is correctly rounded and independent of the
// process locale.
// Raises TypeMismatch for any other text, Overflow for a magnitude beyond the
// largest finite double; a magnitude too small for a double gives 0.
double numberFromText(std::u16string_view text);

}  // namespace runtime
