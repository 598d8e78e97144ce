/*
 * Pins addition, multiplication and comparison of tagged values, including operands whose tags
 * differ. Integer results move from Int16 to Int32 to Real as they outgrow each range, and a Real
 * result beyond the largest double raises Overflow. Comparisons answer -1 for true and 0 for
 * false, not 1 and 0.
 */
#include "runtime/variant_arithmetic.h"

#include <gtest/gtest.h>

#include "support/run_time_errors.h"

namespace {

using runtime::Variant;
using runtime::VarTag;
using runtime::addValues;
using runtime::multiplyValues;

TEST(VariantArithmetic, ResultsWidenOnlyWhenTheyMust) {
    struct Case {
        Variant left, right;
        bool multiply;
        Variant expected;
    };
    // 5040 * 8 = 40320 passes 32767 and becomes Int32; 479001600 * 13 = 6227020800 passes
    // 2147483647 and becomes Real. Results do not narrow again: Int32 5 plus Int16 1 is an Int32
    // 6, though 6 would fit the smaller tag. An empty Variant counts as zero in the sum with 3.
    const Case cases[] = {
        {Variant::int16(720), Variant::int16(7), true, Variant::int16(5040)},
        {Variant::int16(5040), Variant::int16(8), true, Variant::int32(40320)},
        {Variant::int16(32767), Variant::int16(1), false, Variant::int32(32768)},
        {Variant::int16(-32768), Variant::int16(-1), true, Variant::int32(32768)},
        {Variant::int32(40320), Variant::int16(1), true, Variant::int32(40320)},
        {Variant::int32(5), Variant::int16(1), false, Variant::int32(6)},
        {Variant::int32(479001600), Variant::int16(13), true, Variant::real(6227020800.0)},
        {Variant::int32(2147483647), Variant::int32(1), false, Variant::real(2147483648.0)},
        {Variant::real(2.5), Variant::int16(2), true, Variant::real(5.0)},
        {Variant::int16(2), Variant::real(0.5), false, Variant::real(2.5)},
        {Variant(), Variant::int16(3), false, Variant::int16(3)},
    };
    for (const Case& c : cases) {
        const Variant result = c.multiply ? multiplyValues(c.left, c.right) : addValues(c.left, c.right);
        EXPECT_EQ(result, c.expected);
    }
}

TEST(VariantArithmetic, ADoubleBeyondTheLargestOverflows) {
    // Both operands are finite and only the product, 1e309, is too large, so it is the result that
    // has to be checked.
    EXPECT_EQ(testing_support::errorNumberOf([] { multiplyValues(Variant::real(1e308), Variant::int16(10)); }),
              runtime::ErrorNumber::Overflow);
    // The sum would be 3.4e308, about twice the largest double.
    EXPECT_EQ(testing_support::errorNumberOf([] { addValues(Variant::real(1.7e308), Variant::real(1.7e308)); }),
              runtime::ErrorNumber::Overflow);
}

TEST(VariantArithmetic, ComparesNumbersAcrossTags) {
    EXPECT_EQ(runtime::equalValues(Variant::int32(6), Variant::int16(6)), -1);
    EXPECT_EQ(runtime::equalValues(Variant::int32(7), Variant::int16(6)), 0);
    EXPECT_EQ(runtime::lessOrEqual(Variant::int16(3), Variant::real(3.5)), -1);
    // 3.5 keeps its fraction in the comparison. Rounded to 4 it would make this one true.
    EXPECT_EQ(runtime::lessOrEqual(Variant::int16(4), Variant::real(3.5)), 0);
    EXPECT_EQ(runtime::lessOrEqual(Variant::int16(1), Variant::real(1.0)), -1);
    EXPECT_EQ(runtime::lessOrEqual(Variant::int32(40000), Variant::real(-1)), 0);
    // Zeros of either sign are equal, as in ordinary floating-point comparison.
    EXPECT_EQ(runtime::equalValues(Variant::real(0.0), Variant::real(-0.0)), -1);
}

TEST(Variant, CarriesItsTag) {
    // A default-constructed Variant is Empty, a tag of its own and not an Int16 zero.
    EXPECT_EQ(Variant().tag(), VarTag::Empty);
    EXPECT_EQ(Variant::int16(1).tag(), VarTag::Int16);
    EXPECT_EQ(Variant::int32(1).tag(), VarTag::Int32);
    EXPECT_EQ(Variant::real(1).tag(), VarTag::Real);
    EXPECT_EQ(Variant::text(u"x").tag(), VarTag::Text);
}

}  // namespace
