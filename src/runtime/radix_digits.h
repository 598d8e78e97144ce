// Whole numbers in hexadecimal and octal digits.
#pragma once

#include "runtime/variant.h"

namespace runtime {

// The value, rounded to the nearest whole number (halves to even), written
// exactly in upper-case hexadecimal / octal digits without prefix or leading
// zeros: 255 gives "FF", -8 gives "-10", 0 gives "0". Every finite double is
// written in full, however large. Gives a text Variant.
// Raises TypeMismatch for a text that is not a number, InvalidArgument for NaN,
// Overflow for an infinity.
Variant hexDigits(const Variant& value);
Variant octalDigits(const Variant& value);

}  // namespace runtime
