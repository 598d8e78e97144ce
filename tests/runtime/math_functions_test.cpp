/*
 * Pins power, squareRoot, tangent and sine at the edges of their domains, with faults read as
 * error numbers through errorNumberOf.
 */
#include "runtime/math_functions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/run_time_errors.h"

namespace {

using runtime::ErrorNumber;
using testing_support::errorNumberOf;

TEST(MathFunctions, EdgesOfTheirRanges) {
    EXPECT_EQ(runtime::power(2.7, 1), 2.7);
    EXPECT_EQ(runtime::power(2.7, 0), 1.0);
    EXPECT_NEAR(runtime::power(2.7, -700), 0.0, 1e-300);
    // About 1e431, far beyond the largest double.
    EXPECT_EQ(errorNumberOf([] { runtime::power(2.7, 1000); }), ErrorNumber::Overflow);
    // A negative base with a fractional exponent has no real result, so the argument is at fault,
    // not the magnitude.
    EXPECT_EQ(errorNumberOf([] { runtime::power(-2.7, 0.5); }), ErrorNumber::InvalidArgument);
    EXPECT_EQ(errorNumberOf([] { runtime::squareRoot(-1); }), ErrorNumber::InvalidArgument);
    EXPECT_EQ(runtime::squareRoot(-0.0), 0.0);
    EXPECT_EQ(runtime::squareRoot(9), 3.0);
    EXPECT_TRUE(std::isfinite(runtime::tangent(M_PI / 2)));
    EXPECT_TRUE(std::isfinite(runtime::sine(1e308)));
}

}  // namespace
