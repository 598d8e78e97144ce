/*
 * Pins down which double results checkArithmetic turns into a FloatingPoint run-time error, namely
 * infinities and NaN, and which finite ones it hands back.
 */
#include "runtime/floating_point_check.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "support/run_time_errors.h"

namespace {

using runtime::ErrorNumber;
using testing_support::errorNumberOf;

// volatile keeps the compiler from folding the arithmetic away at -O2.
volatile double big = DBL_MAX;
volatile double tiny = 4.9406564584124654e-324;

TEST(FloatingPointCheck, FlagOverflowAndInvalidResults) {
    EXPECT_EQ(errorNumberOf([] { runtime::checkArithmetic(big * 2); }), ErrorNumber::FloatingPoint);
    EXPECT_EQ(errorNumberOf([] { runtime::checkArithmetic(big + big); }), ErrorNumber::FloatingPoint);
    // 1 / 2^-1074 would be 2^1074, beyond DBL_MAX (just under 2^1024), so a nonzero divisor still
    // gives infinity.
    EXPECT_EQ(errorNumberOf([] { runtime::checkArithmetic(1 / tiny); }), ErrorNumber::FloatingPoint);
    // Infinity minus infinity: the operand is NaN here.
    EXPECT_EQ(errorNumberOf([] { runtime::checkArithmetic(big * 2 - big * 2); }), ErrorNumber::FloatingPoint);
}

TEST(FloatingPointCheck, UnderflowAndInexactAreNotFaults) {
    EXPECT_EQ(runtime::checkArithmetic(tiny * tiny), 0.0);
    // Exactly halfway between 0 and the smallest subnormal; ties-to-even rounds it to 0.
    EXPECT_EQ(runtime::checkArithmetic(tiny / 2), 0.0);
    EXPECT_EQ(runtime::checkArithmetic(1.0 / 3), 1.0 / 3);
    // -0.0 == 0.0 holds, so either sign of zero passes.
    EXPECT_EQ(runtime::checkArithmetic(-0.0), 0.0);
    EXPECT_EQ(runtime::checkArithmetic(big), DBL_MAX);
}

}  // namespace
