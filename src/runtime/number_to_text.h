// Writing numbers and values as text.
#pragma once

#include <string>
#include <string_view>

#include "runtime/number_format.h"
#include "runtime/variant.h"

namespace runtime {

// A double as the result field shows it: at most 15 significant digits,
// rounded, without trailing zeros, the format's decimal separator whatever the
// process locale ("." unless told otherwise). Fixed notation for decimal
// exponents -5 … 14, otherwise "1.5E-07" ("1,5E-07"), "1E+15".
// Negative zero is "0". Raises Overflow for an infinity, InvalidArgument for NaN.
std::u16string textFromNumber(double value, NumberFormat format = {});

// Any value as text: integers as plain digits, doubles as textFromNumber writes them,
// text as it is, empty as the empty text.
std::u16string textFromValue(const Variant& value, NumberFormat format = {});

}  // namespace runtime
