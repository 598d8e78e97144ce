// Arithmetic and comparison of Variants, as the factorial and the exit
// command's answer test use them.
#pragma once

#include <cstdint>

#include "runtime/variant.h"

namespace runtime {

// The number a Variant holds: integers and doubles as they are, empty as 0,
// text as numberFromText reads it (which raises TypeMismatch for a text that is
// not a number).
double numericValue(const Variant& value);

// Product and sum. The result has the wider tag of the two operands
// (16-bit < 32-bit < double); a 16-bit result that does not fit becomes 32-bit,
// a 32-bit one becomes a double, and a double beyond the largest finite double
// raises Overflow.
Variant multiplyValues(const Variant& left, const Variant& right);
Variant addValues(const Variant& left, const Variant& right);

// Numeric comparisons across tags; -1 for true, 0 for false.
std::int16_t lessOrEqual(const Variant& left, const Variant& right);
std::int16_t equalValues(const Variant& left, const Variant& right);

}  // namespace runtime
