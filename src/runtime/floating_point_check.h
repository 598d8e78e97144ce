// The floating-point check that the computing commands make after their own
// + - * /.
//
// The operands of a command always come from numberFromText, which gives finite
// numbers only. So an addition, subtraction, multiplication or division of them
// overflowed, divided by zero or was invalid exactly when its result is
// infinite or NaN: testing the result is the check, with no dependence on the
// floating-point status flags (which an optimiser may reorder). Underflow and
// inexact results are no fault.
#pragma once

namespace runtime {

// Raises the floating-point error if the result of a command's own + - * / is
// infinite or NaN. Gives the result back, for use in an expression.
double checkArithmetic(double result);

}  // namespace runtime
