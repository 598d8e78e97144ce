/*
 * Pins how typed text becomes a double: which spellings are accepted, which are refused, when the
 * magnitude overflows and how long digit strings round. Accepted texts are compared with the exact
 * double, since correct rounding leaves one right answer. Refused texts go through errorOf, which
 * turns the thrown error into its number, so that TypeMismatch for malformed text stays distinct
 * from Overflow for a number too large. The random test takes its expected values from strtod.
 */
#include "runtime/text_to_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "support/run_time_errors.h"
#include "support/utf8.h"

namespace {

using runtime::ErrorNumber;
using runtime::numberFromText;
using testing_support::utf8;

// Gives nullopt when the text reads without an error, so a wrongly accepted text fails the
// comparison. The lambda holds only a view, and a temporary string passed in lives until the
// calling expression ends, which is long enough.
std::optional<ErrorNumber> errorOf(std::u16string_view text) {
    return testing_support::errorNumberOf([text] { numberFromText(text); });
}

struct Reading {
    std::u16string text;
    double expected;
};

TEST(NumberFromText, ReadsNumbersAsTyped) {
    // Blanks count for nothing even between digits, so " - 4 2 " is -42. A sign may stand before
    // the ampersand or after the radix letter. A prefix without digits reads as 0, but once there
    // is a sign a digit must follow: "-&0" is 0, while the refusal test below rejects "-&H".
    const Reading cases[] = {
        {u"", 0},
        {u"   \t", 0},
        {u"5", 5},
        {u"-7", -7},
        {u"+7", 7},
        {u"3.5", 3.5},
        {u"3,5", 3.5},
        {u".5", 0.5},
        {u"5.", 5},
        {u"-,25", -0.25},
        {u"1 000 000", 1000000},
        {u"1\u00A0000\u202F000", 1000000},
        {u" - 4 2 ", -42},
        {u"\r\n12\n", 12},
        {u"1e3", 1000},
        {u"1,5E-7", 1.5e-7},
        {u"2e+2", 200},
        {u"000123", 123},
        {u"0.1", 0.1},
        {u"1.7976931348623157e308", DBL_MAX},
        {u"4.9406564584124654e-324", 4.9406564584124654e-324},
        {u"1e-400", 0},
        {u"0e999999999999999999999", 0},
        {u"-0", 0},
        {u"&HFF", 255},
        {u"&hff", 255},
        {u"&HFFFF", 65535},
        {u"&HFFFFFFFF", 4294967295.0},
        {u"&H-FF", -255},
        {u"-&HFF", -255},
        {u"&H+10", 16},
        {u"&H", 0},
        {u"&O17", 15},
        {u"&o17", 15},
        {u"&017", 15},
        {u"&17", 15},
        {u"&0-17", -15},
        {u"-&0", 0},
        {u"-&00", 0},
        {u"-&017", -15},
        {u"&0", 0},
        {u"&", 0},
        {u"& H F F", 255},
        {u"&H0000000000000000000000001", 1},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(utf8(text));
        EXPECT_EQ(numberFromText(text), expected);
        // A blank after the number changes nothing.
        EXPECT_EQ(numberFromText(text + u" "), expected);
    }
}

// Equality cannot tell -0.0 from 0.0, so the sign bit itself is examined. "-1e-999" becomes zero
// by underflow, the others are zero as written.
TEST(NumberFromText, ZeroIsNeverNegative) {
    for (std::u16string_view text : {u"-0", u"-0.0e5", u"-&H0", u"-1e-999"}) {
        EXPECT_FALSE(std::signbit(numberFromText(text)));
    }
}

TEST(NumberFromText, RefusesTextsThatAreNotNumbers) {
    // Blanks are skipped only if they are of a known kind: U+2000 between two digits is refused,
    // although U+00A0 and U+202F are accepted above. Digits of other scripts and full-width forms
    // are refused too, and so are 8 and 9 after an octal prefix.
    for (std::u16string_view text :
         {u"abc", u"12abc", u"1.2.3", u"1,2.3", u"1e", u"1e+", u"e5", u"--1", u"+-1", u"-", u".", u",",
          u"&HFG", u"&H&HFF", u"&H-", u"-&H", u"+&O", u"-&H-FF", u"&O8", u"&09", u"&H1.5", u"inf", u"nan", u"0x10",
          u"½", u"٣", u"1\u20002", u"５"}) {
        SCOPED_TRACE(utf8(text));
        EXPECT_EQ(errorOf(text), ErrorNumber::TypeMismatch);
        // Appended to, not built by operator+ on a temporary: GCC 12 at -O3
        // takes that copy for an overlapping one (a false -Wrestrict).
        std::u16string afterABlank(1, u' ');
        afterABlank += text;
        EXPECT_EQ(errorOf(afterABlank), ErrorNumber::TypeMismatch);
    }
}

TEST(NumberFromText, MagnitudesBeyondTheLargestDoubleOverflow) {
    // The largest double is about 1.797e308, so 1.8e308 is already too large, and a minus sign
    // does not change the error.
    for (std::u16string_view text : {u"1e309", u"-1.8e308", u"1e99999999999999999999999", u"179769313486231590772930519078902473361797697894230657273430081157732675805500963132708477322407536021120113879871393357658789768814416622492847430639474124377767893424865485276302219601246094119453082952085005768838150682342462881473913110540827237163350510684586298239947245938479716304835356329624224137216"}) {
        SCOPED_TRACE(utf8(text));
        EXPECT_EQ(errorOf(text), ErrorNumber::Overflow);
    }
    // 2^1024 in hexadecimal and in octal.
    EXPECT_EQ(errorOf(u"&H1" + std::u16string(256, u'0')), ErrorNumber::Overflow);
    // 1024 is 3 * 341 + 1, so the top octal digit is 2 with 341 zeros after it.
    EXPECT_EQ(errorOf(u"&O2" + std::u16string(341, u'0')), ErrorNumber::Overflow);
}

// Between 2^53 and 2^54 doubles are 2 apart. 2^53 + 1 is therefore a tie that falls back to 2^53,
// and 2^53 + 3 is a tie that goes up to 2^53 + 4.
TEST(NumberFromText, LongHexadecimalIsRoundedToNearestEven) {
    const double two53 = 0x1p53;
    struct Case {
        std::u16string text;
        double expected;
    };
    // In the case near 2^93 the spacing is 2^41. The inner 1 adds 2^40, exactly half a step, and
    // the final 1 tips it upwards, so digits beyond the 53 kept bits must not be dropped unseen.
    // In the last case the expected value 2^63 - 1 is itself rounded to 2^63 by the subtraction.
    const Case cases[] = {
        {u"&H20000000000000", two53},
        {u"&H20000000000001", two53},             // a tie rounds to the even neighbour
        {u"&H20000000000003", two53 + 4},         // a tie rounds up to even
        {u"&H200000000000010000000001", 0x1p93 + 0x1p41},  // above the tie: the far bits count
        {u"&HFFFFFFFFFFFFF8" + std::u16string(242, u'0'), DBL_MAX},
        {u"&HFFFFFFFFFFFFFBFF" + std::u16string(240, u'0'), DBL_MAX},  // just below the tie
        {u"&H1" + std::u16string(255, u'0'), 0x1p1020},
        {u"&O1" + std::u16string(300, u'0'), std::ldexp(1.0, 900)},
        {u"&O777777777777777777777", std::ldexp(1.0, 63) - 1},  // 63 ones round up to 2^63
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(utf8(text));
        EXPECT_EQ(numberFromText(text), expected);
    }
    // Halfway between DBL_MAX and 2^1024 rounds to the even neighbour, 2^1024.
    EXPECT_EQ(errorOf(u"&HFFFFFFFFFFFFFC" + std::u16string(242, u'0')), ErrorNumber::Overflow);
}

TEST(NumberFromText, DecimalReadingIsCorrectlyRounded) {
    // Halfway between 1 and the next double, plus a little: must round up.
    EXPECT_EQ(numberFromText(u"1.00000000000000011102230246251565404236316680908203125000000001"),
              std::nextafter(1.0, 2.0));
    // The exact tie goes to the even neighbour, 1.0, so only the trailing digits of the text
    // before it make that one round up.
    EXPECT_EQ(numberFromText(u"1.00000000000000011102230246251565404236316680908203125"), 1.0);
    EXPECT_EQ(numberFromText(u"0,30000000000000004"), 0.30000000000000004);
}

// Digits that fit a machine integer, with powers of ten on both sides of the
// exact ones (up to 10^22), read as the C library reads them.
TEST(NumberFromText, ShortDecimalsReadAsTheCLibraryReadsThem) {
    // A fixed seed makes a failure repeat on the next run.
    std::mt19937_64 random(20261224);
    std::uniform_int_distribution<int> length(1, 20), exponent(-45, 45);
    for (int i = 0; i < 200000; ++i) {
        // The first digit is 1 to 9, so the drawn length is the true count of significant digits.
        // Twenty digits can exceed 2^64, about 1.8e19, so the texts fall on both sides of what a
        // 64-bit integer holds.
        std::string digits = std::to_string(random() % 9 + 1);
        for (int n = length(random); n > 1; --n) digits += static_cast<char>('0' + random() % 10);
        const std::string text = digits + "e" + std::to_string(exponent(random));
        // strtod follows the process locale, but these texts have no decimal separator for it to
        // affect.
        const double expected = std::strtod(text.c_str(), nullptr);
        // The text is plain ASCII, so widening it character by character gives the same text in
        // UTF-16.
        ASSERT_EQ(numberFromText(std::u16string(text.begin(), text.end())), expected) << text;
    }
}

// Length alone decides nothing. A million nines overflow and a digit after a million decimal zeros
// underflows to 0, while leading blanks and leading zeros leave the value as it is.
TEST(NumberFromText, ReadsAMillionDigits) {
    EXPECT_EQ(errorOf(std::u16string(1'000'000, u'9')), ErrorNumber::Overflow);
    EXPECT_EQ(numberFromText(u"0." + std::u16string(1'000'000, u'0') + u"1"), 0.0);
    EXPECT_EQ(numberFromText(std::u16string(1'000'000, u' ') + u"7"), 7.0);
    EXPECT_EQ(numberFromText(u"&H" + std::u16string(1'000'000, u'0') + u"F"), 15.0);
}

}  // namespace
