#include "runtime/floating_point_checks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "runtime/math_functions.h"
#include "runtime/run_time_error.h"

namespace {

using runtime::ErrorNumber;
using runtime::RunTimeError;

ErrorNumber errorOf(void (*operation)()) {
    try {
        operation();
    } catch (const RunTimeError& error) {
        return error.number();
    }
    ADD_FAILURE() << "no error raised";
    return ErrorNumber::InvalidArgument;
}

// volatile keeps the compiler from folding the arithmetic away at -O2.
volatile double big = DBL_MAX;
volatile double tiny = 4.9406564584124654e-324;

TEST(FloatingPointChecks, FlagOverflowAndInvalidResults) {
    EXPECT_EQ(errorOf([] { runtime::checkArithmetic(big * 2); }), ErrorNumber::FloatingPoint);
    EXPECT_EQ(errorOf([] { runtime::checkArithmetic(big + big); }), ErrorNumber::FloatingPoint);
    EXPECT_EQ(errorOf([] { runtime::checkArithmetic(1 / tiny); }), ErrorNumber::FloatingPoint);
    EXPECT_EQ(errorOf([] { runtime::checkArithmetic(big * 2 - big * 2); }), ErrorNumber::FloatingPoint);
    EXPECT_EQ(errorOf([] { runtime::checkConversion(INFINITY); }), ErrorNumber::FloatingPoint);
    EXPECT_EQ(errorOf([] { runtime::raiseFloatingPointError(); }), ErrorNumber::FloatingPoint);
}

TEST(FloatingPointChecks, UnderflowAndInexactAreNotFaults) {
    EXPECT_EQ(runtime::checkArithmetic(tiny * tiny), 0.0);
    EXPECT_EQ(runtime::checkArithmetic(tiny / 2), 0.0);
    EXPECT_EQ(runtime::checkArithmetic(1.0 / 3), 1.0 / 3);
    EXPECT_EQ(runtime::checkConversion(-0.0), 0.0);
    EXPECT_EQ(runtime::checkArithmetic(big), DBL_MAX);
}

TEST(MathFunctions, EdgesOfTheirRanges) {
    EXPECT_EQ(runtime::power(2.7, 1), 2.7);
    EXPECT_EQ(runtime::power(2.7, 0), 1.0);
    EXPECT_NEAR(runtime::power(2.7, -700), 0.0, 1e-300);
    EXPECT_EQ(errorOf([] { runtime::power(2.7, 1000); }), ErrorNumber::Overflow);
    EXPECT_EQ(errorOf([] { runtime::power(-2.7, 0.5); }), ErrorNumber::InvalidArgument);
    EXPECT_EQ(errorOf([] { runtime::squareRoot(-1); }), ErrorNumber::InvalidArgument);
    EXPECT_EQ(runtime::squareRoot(-0.0), 0.0);
    EXPECT_EQ(runtime::squareRoot(9), 3.0);
    EXPECT_TRUE(std::isfinite(runtime::tangent(M_PI / 2)));
    EXPECT_TRUE(std::isfinite(runtime::sine(1e308)));
}

TEST(RunTimeErrors, EachNumberHasItsOwnText) {
    EXPECT_EQ(runtime::errorText(ErrorNumber::Overflow), u"Переполнение");
    EXPECT_EQ(runtime::errorText(ErrorNumber::TypeMismatch), u"Несоответствие типов: в поле не число");
    EXPECT_FALSE(runtime::errorText(ErrorNumber::FloatingPoint).empty());
    EXPECT_FALSE(runtime::errorText(ErrorNumber::InvalidArgument).empty());
    EXPECT_NE(runtime::errorText(ErrorNumber::FloatingPoint), runtime::errorText(ErrorNumber::Overflow));
    EXPECT_NE(runtime::errorText(ErrorNumber::InvalidArgument), runtime::errorText(ErrorNumber::Overflow));
    EXPECT_EQ(RunTimeError(ErrorNumber::TypeMismatch).number(), ErrorNumber::TypeMismatch);
    EXPECT_EQ(static_cast<int>(ErrorNumber::TypeMismatch), 13);
    EXPECT_EQ(static_cast<int>(ErrorNumber::Overflow), 6);
}

}  // namespace
