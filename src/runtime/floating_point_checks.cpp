#include "runtime/floating_point_checks.h"

#include <cmath>

#include "runtime/run_time_error.h"

namespace runtime {

void vbaFPException() { raise(ErrorNumber::FloatingPoint); }

double vbaFpR8(double operand) {
    if (!std::isfinite(operand)) vbaFPException();
    return operand;
}

double checkArithmetic(double result) {
    if (!std::isfinite(result)) vbaFPException();
    return result;
}

}  // namespace runtime
