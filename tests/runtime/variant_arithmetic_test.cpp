#include "runtime/variant_arithmetic.h"

#include <gtest/gtest.h>

#include "runtime/run_time_error.h"

namespace {

using runtime::VARIANT;
using runtime::VarTag;
using runtime::vbaVarAdd;
using runtime::vbaVarMul;

TEST(VariantArithmetic, ResultsWidenOnlyWhenTheyMust) {
    struct Case {
        VARIANT left, right;
        bool multiply;
        VARIANT expected;
    };
    const Case cases[] = {
        {VARIANT::int16(720), VARIANT::int16(7), true, VARIANT::int16(5040)},
        {VARIANT::int16(5040), VARIANT::int16(8), true, VARIANT::int32(40320)},
        {VARIANT::int16(32767), VARIANT::int16(1), false, VARIANT::int32(32768)},
        {VARIANT::int16(-32768), VARIANT::int16(-1), true, VARIANT::int32(32768)},
        {VARIANT::int32(40320), VARIANT::int16(1), true, VARIANT::int32(40320)},
        {VARIANT::int32(5), VARIANT::int16(1), false, VARIANT::int32(6)},
        {VARIANT::int32(479001600), VARIANT::int16(13), true, VARIANT::real(6227020800.0)},
        {VARIANT::int32(2147483647), VARIANT::int32(1), false, VARIANT::real(2147483648.0)},
        {VARIANT::real(2.5), VARIANT::int16(2), true, VARIANT::real(5.0)},
        {VARIANT::int16(2), VARIANT::real(0.5), false, VARIANT::real(2.5)},
        {VARIANT(), VARIANT::int16(3), false, VARIANT::int16(3)},
    };
    for (const Case& c : cases) {
        const VARIANT result = c.multiply ? vbaVarMul(c.left, c.right) : vbaVarAdd(c.left, c.right);
        EXPECT_EQ(result, c.expected);
    }
}

TEST(VariantArithmetic, ADoubleBeyondTheLargestOverflows) {
    try {
        vbaVarMul(VARIANT::real(1e308), VARIANT::int16(10));
        FAIL() << "no overflow";
    } catch (const runtime::RunTimeError& error) {
        EXPECT_EQ(error.number(), runtime::ErrorNumber::Overflow);
    }
    EXPECT_THROW(vbaVarAdd(VARIANT::real(1.7e308), VARIANT::real(1.7e308)), runtime::RunTimeError);
    EXPECT_THROW(vbaVarAdd(VARIANT::missing(), VARIANT::int16(1)), runtime::RunTimeError);
}

TEST(VariantArithmetic, ComparesNumbersAcrossTags) {
    EXPECT_EQ(runtime::vbaVarTstEq(VARIANT::int32(6), VARIANT::int16(6)), -1);
    EXPECT_EQ(runtime::vbaVarTstEq(VARIANT::int32(7), VARIANT::int16(6)), 0);
    EXPECT_EQ(runtime::vbaVarTstLe(VARIANT::int16(3), VARIANT::real(3.5)), -1);
    EXPECT_EQ(runtime::vbaVarTstLe(VARIANT::int16(4), VARIANT::real(3.5)), 0);
    EXPECT_EQ(runtime::vbaVarTstLe(VARIANT::int16(1), VARIANT::real(1.0)), -1);
    EXPECT_EQ(runtime::vbaVarTstLe(VARIANT::int32(40000), VARIANT::real(-1)), 0);
    EXPECT_EQ(runtime::vbaVarTstEq(VARIANT::real(0.0), VARIANT::real(-0.0)), -1);
}

TEST(Variant, CarriesItsTag) {
    EXPECT_EQ(VARIANT().tag(), VarTag::Empty);
    EXPECT_EQ(VARIANT::int16(1).tag(), VarTag::Int16);
    EXPECT_EQ(VARIANT::int32(1).tag(), VarTag::Int32);
    EXPECT_EQ(VARIANT::real(1).tag(), VarTag::Double);
    EXPECT_EQ(VARIANT::text(u"x").tag(), VarTag::Text);
    EXPECT_EQ(VARIANT::missing().tag(), VarTag::Missing);
    EXPECT_EQ(static_cast<unsigned>(VARIANT::missing().tag()), 10u);
    EXPECT_EQ(static_cast<std::uint32_t>(VARIANT::missing().asMissingCode()), 0x80020004u);
}

}  // namespace
