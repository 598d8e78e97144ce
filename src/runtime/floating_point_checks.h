// The floating-point checks that the computing commands make.
//
// The operands of a command always come from numberFromText, which gives finite
// numbers only. So an addition, subtraction, multiplication or division of them
// overflowed, divided by zero or was invalid exactly when its result is
// infinite or NaN: testing the result is the check, with no dependence on the
// floating-point status flags (which an optimiser may reorder).
#pragma once

namespace runtime {

// Raises the floating-point error; does not return.
[[noreturn]] void raiseFloatingPointError();

// The conversion check: raises the floating-point error if a converted operand
// is not a finite number. Gives the operand back, for use in an expression.
double checkConversion(double operand);

// The arithmetic check: raises the floating-point error if the result of a
// command's own + - * / is infinite or NaN. Gives the result back.
double checkArithmetic(double result);

}  // namespace runtime
