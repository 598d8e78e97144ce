/*
 * Provokes faults in the arithmetic checks, the math functions and the text reader, and compares
 * the error each one raises with the expected number. Most fault cases hand a lambda to
 * errorNumberOf, which runs it and gives back the number of the RunTimeError it throws, or nullopt
 * when it throws none. The last test then builds a RunTimeError from that number to look at its
 * text and its what(). The operands big and tiny are shared by the tests and only read.
 */
#include "runtime/floating_point_checks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>
#include <string>

#include "runtime/math_functions.h"
#include "runtime/text_to_number.h"
#include "support/run_time_errors.h"
#include "support/utf8.h"

namespace {

using runtime::ErrorNumber;
using runtime::RunTimeError;
using testing_support::errorNumberOf;
using testing_support::utf8;

// volatile keeps the compiler from folding the arithmetic away at -O2.
volatile double big = DBL_MAX;
// The smallest positive double. Halving or squaring it gives zero, while its reciprocal is too
// large for a double.
volatile double tiny = 4.9406564584124654e-324;

TEST(FloatingPointChecks, FlagOverflowAndInvalidResults) {
    EXPECT_EQ(errorNumberOf([] { runtime::checkArithmetic(big * 2); }), ErrorNumber::FloatingPoint);
    EXPECT_EQ(errorNumberOf([] { runtime::checkArithmetic(big + big); }), ErrorNumber::FloatingPoint);
    // The divisor is not zero, yet 1 / tiny is about 2e323 and becomes infinity.
    EXPECT_EQ(errorNumberOf([] { runtime::checkArithmetic(1 / tiny); }), ErrorNumber::FloatingPoint);
    // Both products are infinite and their difference is NaN, so this covers an invalid result,
    // not only an infinite one.
    EXPECT_EQ(errorNumberOf([] { runtime::checkArithmetic(big * 2 - big * 2); }), ErrorNumber::FloatingPoint);
    EXPECT_EQ(errorNumberOf([] { runtime::checkConversion(INFINITY); }), ErrorNumber::FloatingPoint);
    EXPECT_EQ(errorNumberOf([] { runtime::raiseFloatingPointError(); }), ErrorNumber::FloatingPoint);
}

TEST(FloatingPointChecks, UnderflowAndInexactAreNotFaults) {
    EXPECT_EQ(runtime::checkArithmetic(tiny * tiny), 0.0);
    // Half of the smallest double is a tie between 0 and tiny, which rounds to the even neighbour,
    // 0.
    EXPECT_EQ(runtime::checkArithmetic(tiny / 2), 0.0);
    EXPECT_EQ(runtime::checkArithmetic(1.0 / 3), 1.0 / 3);
    // -0.0 compares equal to 0.0, so this does not pin the sign of the zero.
    EXPECT_EQ(runtime::checkConversion(-0.0), 0.0);
    EXPECT_EQ(runtime::checkArithmetic(big), DBL_MAX);
}

TEST(MathFunctions, EdgesOfTheirRanges) {
    EXPECT_EQ(runtime::power(2.7, 1), 2.7);
    EXPECT_EQ(runtime::power(2.7, 0), 1.0);
    // The true value is about 1e-302. It lies within the tolerance, and so would a plain zero.
    EXPECT_NEAR(runtime::power(2.7, -700), 0.0, 1e-300);
    EXPECT_EQ(errorNumberOf([] { runtime::power(2.7, 1000); }), ErrorNumber::Overflow);
    EXPECT_EQ(errorNumberOf([] { runtime::power(-2.7, 0.5); }), ErrorNumber::InvalidArgument);
    EXPECT_EQ(errorNumberOf([] { runtime::squareRoot(-1); }), ErrorNumber::InvalidArgument);
    EXPECT_EQ(runtime::squareRoot(-0.0), 0.0);
    EXPECT_EQ(runtime::squareRoot(9), 3.0);
    // M_PI / 2 as a double falls just short of the pole, so the tangent is huge, about 1.6e16, but
    // finite.
    EXPECT_TRUE(std::isfinite(runtime::tangent(M_PI / 2)));
    EXPECT_TRUE(std::isfinite(runtime::sine(1e308)));
}

TEST(RunTimeErrors, EachFaultRaisesTheNumberAndTextThatTheUserSees) {
    // The number and the text are what the window's error box shows.
    struct Fault {
        void (*raise)();
        int number;
        std::u16string_view text;  // empty: any text of its own
    };
    // The lambdas capture nothing, which lets them convert to plain function pointers; big is a
    // namespace variable and needs no capture.
    const Fault faults[] = {
        {[] { runtime::numberFromText(u"abc"); }, 13, u"Несоответствие типов: в поле не число"},
        {[] { runtime::numberFromText(u"1e999"); }, 6, u"Переполнение"},
        {[] { runtime::checkArithmetic(big * 2); }, 16, u""},
        {[] { runtime::squareRoot(-1); }, 5, u""},
    };
    std::set<std::u16string_view> texts;
    for (const Fault& fault : faults) {
        const std::optional<ErrorNumber> number = errorNumberOf(fault.raise);
        // ASSERT, not EXPECT: the next line dereferences the optional, which must hold a number by
        // then.
        ASSERT_TRUE(number) << "no error " << fault.number;
        const RunTimeError error(*number);
        EXPECT_EQ(static_cast<int>(error.number()), fault.number);
        if (!fault.text.empty()) {
            EXPECT_EQ(error.text(), fault.text) << utf8(error.text());
        }
        EXPECT_FALSE(error.text().empty());
        // Logs and test messages name the number too.
        EXPECT_NE(std::string(error.what()).find(std::to_string(fault.number)), std::string::npos) << error.what();
        texts.insert(error.text());
    }
    EXPECT_EQ(texts.size(), std::size(faults));  // no two errors share a text
}

}  // namespace
