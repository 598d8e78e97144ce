/*
 * Both checks hand a finite number back unchanged and send infinity or NaN to one shared raise, so
 * either can wrap an expression.
 */
#include "runtime/floating_point_checks.h"

#include <cmath>

#include "runtime/run_time_error.h"

namespace runtime {

void raiseFloatingPointError() { raise(ErrorNumber::FloatingPoint); }

double checkConversion(double operand) {
    if (!std::isfinite(operand)) raiseFloatingPointError();
    return operand;
}

double checkArithmetic(double result) {
    if (!std::isfinite(result)) raiseFloatingPointError();
    return result;
}

}  // namespace runtime
