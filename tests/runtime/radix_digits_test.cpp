/*
 * Checks the hexadecimal and octal writers against fixed strings, against values they must refuse,
 * and by reading their digits back with numberFromText. The helpers hex and oct wrap a double in a
 * real Variant, expect a Text in return and hand over its string, so the tests of written digits
 * check the tag as well. The refusal test calls the writers directly, because it needs the error
 * and not the digits.
 */
#include "runtime/radix_digits.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <string>

#include "runtime/number_to_text.h"
#include "runtime/run_time_error.h"
#include "runtime/text_to_number.h"
#include "support/run_time_errors.h"

namespace {

using runtime::ErrorNumber;
using runtime::hexDigits;
using runtime::octalDigits;
using runtime::numberFromText;
using runtime::Variant;
using runtime::VarTag;
using testing_support::errorNumberOf;

std::u16string hex(double value) {
    const Variant digits = hexDigits(Variant::real(value));
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros work only in functions that return
    // void.
    EXPECT_EQ(digits.tag(), VarTag::Text);
    return digits.asText();
}

std::u16string oct(double value) {
    const Variant digits = octalDigits(Variant::real(value));
    EXPECT_EQ(digits.tag(), VarTag::Text);
    return digits.asText();
}

TEST(RadixDigits, WritesWholeNumbers) {
    struct Case {
        double value;
        std::u16string hex, oct;
    };
    // A negative number is a minus sign and the digits of its magnitude, not a two's complement
    // pattern: -255 gives -FF. The sign goes when the rounded value is zero, so -0.4 gives 0.
    const Case cases[] = {
        {0, u"0", u"0"},
        {-0.0, u"0", u"0"},
        {16, u"10", u"20"},
        {8, u"8", u"10"},
        {255, u"FF", u"377"},
        {-255, u"-FF", u"-377"},
        {65535, u"FFFF", u"177777"},
        {4294967295.0, u"FFFFFFFF", u"37777777777"},
        {2.5, u"2", u"2"},      // halves round to even
        {3.5, u"4", u"4"},
        {-2.5, u"-2", u"-2"},
        {0.4, u"0", u"0"},
        {-0.4, u"0", u"0"},
        {10.6, u"B", u"13"},
        {0x1p52 - 0.5, u"10000000000000", u"200000000000000000"},  // the last halves below 2^52
        {0x1p52 - 1.5, u"FFFFFFFFFFFFE", u"177777777777777776"},
        {0x1p52 + 1, u"10000000000001", u"200000000000000001"},
        {0x1p53, u"20000000000000", u"400000000000000000"},
        {0x1p64, u"10000000000000000", u"2000000000000000000000"},
        {0x1.fffffffffffffp63, u"FFFFFFFFFFFFF800", u"1777777777777777774000"},
    };
    for (const auto& [value, expectedHex, expectedOct] : cases) {
        EXPECT_EQ(hex(value), expectedHex) << value;
        EXPECT_EQ(oct(value), expectedOct) << value;
    }
}

TEST(RadixDigits, WritesHugeValuesInFull) {
    // 1023 is 4 * 255 + 3, so the top hexadecimal digit is 2^3 = 8 with 255 zeros after it. In
    // octal 1023 is 3 * 341, which leaves a leading 1 and 341 zeros.
    EXPECT_EQ(hex(0x1p1023), u"8" + std::u16string(255, u'0'));
    EXPECT_EQ(oct(0x1p1023), u"1" + std::u16string(341, u'0'));
    // DBL_MAX starts with 53 one bits: thirteen F digits hold 52 of them and the 8 holds the last.
    // With 242 zeros that makes 256 digits, or 1024 bits.
    EXPECT_EQ(hex(DBL_MAX), u"FFFFFFFFFFFFF8" + std::u16string(242, u'0'));
    EXPECT_EQ(hex(-DBL_MAX).substr(0, 3), u"-FF");
}

TEST(RadixDigits, RefusesValuesThatAreNotNumbers) {
    // Both writers have the same signature, so one pointer takes each through the same refusals.
    for (Variant (*digits)(const Variant&) : {hexDigits, octalDigits}) {
        EXPECT_EQ(errorNumberOf([&] { digits(Variant::real(INFINITY)); }), ErrorNumber::Overflow);
        EXPECT_EQ(errorNumberOf([&] { digits(Variant::real(-INFINITY)); }), ErrorNumber::Overflow);
        EXPECT_EQ(errorNumberOf([&] { digits(Variant::real(NAN)); }), ErrorNumber::InvalidArgument);
        EXPECT_EQ(errorNumberOf([&] { digits(Variant::text(u"12abc")); }), ErrorNumber::TypeMismatch);
    }
}

// What "Dec-Hex" writes, "Hex-Dec" reads back as the same number.
TEST(RadixDigits, RoundTripThroughTheReader) {
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<int> exponent(0, 1023);
    std::uniform_real_distribution<double> fraction(1.0, 2.0);
    auto check = [](double whole) {
        EXPECT_EQ(numberFromText(u"&H" + hex(whole)), whole) << whole;
        // The octal prefix here is an ampersand and the digit zero, which the reader takes as well
        // as the letter O.
        EXPECT_EQ(numberFromText(u"&0" + oct(whole)), whole) << whole;
        // For zero the writer gives no minus sign, and the comparison still holds because 0.0
        // equals -0.0.
        EXPECT_EQ(numberFromText(u"&H" + hex(-whole)), -whole) << whole;
    };
    for (double small = 0; small < 5000; ++small) check(small);
    // From 2^53 upwards doubles are 2 apart, so steps of 2 keep each value exact on both sides of
    // that boundary.
    for (int offset = -1000; offset <= 1000; ++offset) check(0x1p53 + 2.0 * offset);
    // nearbyint is needed for small exponents, where the scaled value still has a fraction that
    // the digits would lose. 1023 is the largest exponent of a finite double.
    for (int i = 0; i < 5000; ++i) check(std::nearbyint(std::ldexp(fraction(random), exponent(random))));
    check(DBL_MAX);
}

}  // namespace
