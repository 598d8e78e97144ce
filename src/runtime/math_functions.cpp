/*
 * Puts run-time errors around the standard square root and power; the trigonometric functions pass
 * their results on unchecked.
 */
#include "runtime/math_functions.h"

#include <cmath>

#include "runtime/run_time_error.h"

namespace runtime {

double sine(double x) { return std::sin(x); }
double cosine(double x) { return std::cos(x); }
double tangent(double x) { return std::tan(x); }

double squareRoot(double x) {
    if (x < 0) raise(ErrorNumber::InvalidArgument);
    return std::sqrt(x);
}

double power(double base, double exponent) {
    const double result = std::pow(base, exponent);
    const bool finiteArguments = std::isfinite(base) && std::isfinite(exponent);
    // 2.7 to the power 1000 ends here; an infinite argument may give infinity without an error.
    if (finiteArguments && std::isinf(result)) raise(ErrorNumber::Overflow);
    if (finiteArguments && std::isnan(result)) raise(ErrorNumber::InvalidArgument);
    return result;
}

}  // namespace runtime
