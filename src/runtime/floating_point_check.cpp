/*
 * Passes a finite result through unchanged; infinity, as from 1e308 * 10, or NaN raises
 * FloatingPoint.
 */
#include "runtime/floating_point_check.h"

#include <cmath>

#include "runtime/run_time_error.h"

namespace runtime {

double checkArithmetic(double result) {
    if (!std::isfinite(result)) raise(ErrorNumber::FloatingPoint);
    return result;
}

}  // namespace runtime
