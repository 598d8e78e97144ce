// Arithmetic and comparison of VARIANTs, as the factorial and the exit
// command's answer test use them.
#pragma once

#include <cstdint>

#include "runtime/variant.h"

namespace runtime {

// The number a VARIANT holds: integers and doubles as they are, empty as 0,
// text as R8FromText reads it. Raises TypeMismatch for a missing argument.
double numericValue(const VARIANT& value);

// Product and sum. The result has the wider tag of the two operands
// (16-bit < 32-bit < double); a 16-bit result that does not fit becomes 32-bit,
// a 32-bit one becomes a double, and a double beyond the largest finite double
// raises Overflow.
VARIANT vbaVarMul(const VARIANT& left, const VARIANT& right);
VARIANT vbaVarAdd(const VARIANT& left, const VARIANT& right);

// Numeric comparisons across tags; -1 for true, 0 for false.
std::int16_t vbaVarTstLe(const VARIANT& left, const VARIANT& right);
std::int16_t vbaVarTstEq(const VARIANT& left, const VARIANT& right);

}  // namespace runtime
