#include "runtime/math_functions.h"

#include <cmath>

#include "runtime/run_time_error.h"

namespace runtime {

double SinR8(double x) { return std::sin(x); }
double CosR8(double x) { return std::cos(x); }
double TanR8(double x) { return std::tan(x); }

double SqrR8(double x) {
    if (x < 0) raise(ErrorNumber::InvalidArgument);
    return std::sqrt(x);
}

double vbaPowerR8(double base, double exponent) {
    const double power = std::pow(base, exponent);
    const bool finiteArguments = std::isfinite(base) && std::isfinite(exponent);
    if (finiteArguments && std::isinf(power)) raise(ErrorNumber::Overflow);
    if (finiteArguments && std::isnan(power)) raise(ErrorNumber::InvalidArgument);
    return power;
}

}  // namespace runtime
