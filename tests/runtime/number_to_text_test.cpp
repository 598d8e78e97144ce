#include "runtime/number_to_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "runtime/text_to_number.h"
#include "support/run_time_errors.h"
#include "support/utf8.h"

namespace {

using runtime::ErrorNumber;
using runtime::kCommaFormat;
using runtime::kPointFormat;
using runtime::Variant;
using runtime::textFromNumber;
using runtime::textFromValue;
using testing_support::utf8;

TEST(TextFromNumber, WritesFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-5, "-5"},
        {3.5, "3.5"},
        {0.25, "0.25"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {std::sin(90.0), "0.893996663600558"},
        {2.7, "2.7"},
        {100, "100"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},  // rounds up into the next decade
        {1234567890123456, "1.23456789012346E+15"},
        {6227020800, "6227020800"},
        {0.00001, "0.00001"},
        {0.000015, "0.000015"},
        {0.0000099999999999999999, "0.00001"},
        {1.5e-7, "1.5E-07"},
        {0.000001, "1E-06"},
        {-2.5e-10, "-2.5E-10"},
        {7.257415615307999e306, "7.257415615308E+306"},
        {DBL_MAX, "1.79769313486231E+308"},  // rounded down: the text must read back
        {-DBL_MAX, "-1.79769313486231E+308"},
        {1.79769313486231e308, "1.79769313486231E+308"},
        {4.9406564584124654e-324, "4.94065645841247E-324"},
        {1e100, "1E+100"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(utf8(textFromNumber(value)), expected) << value;
        EXPECT_EQ(utf8(textFromNumber(value, kPointFormat)), expected) << value;
        // The same text with a comma where the point was, and nothing else changed.
        std::string withComma = expected;
        std::replace(withComma.begin(), withComma.end(), '.', ',');
        EXPECT_EQ(utf8(textFromNumber(value, kCommaFormat)), withComma) << value;
    }
}

// The comma in each of the text's forms: fixed, tiny, exponent, the largest.
TEST(TextFromNumber, WritesTheCommaWhereTheFormatAsksForIt) {
    EXPECT_EQ(textFromNumber(3.5, kCommaFormat), u"3,5");
    EXPECT_EQ(textFromNumber(1.0 / 3, kCommaFormat), u"0,333333333333333");
    EXPECT_EQ(textFromNumber(-0.000015, kCommaFormat), u"-0,000015");
    EXPECT_EQ(textFromNumber(1.5e-7, kCommaFormat), u"1,5E-07");
    EXPECT_EQ(textFromNumber(1234567890123456, kCommaFormat), u"1,23456789012346E+15");
    EXPECT_EQ(textFromNumber(DBL_MAX, kCommaFormat), u"1,79769313486231E+308");
    EXPECT_EQ(textFromNumber(-DBL_MAX, kCommaFormat), u"-1,79769313486231E+308");
    EXPECT_EQ(textFromNumber(1e15, kCommaFormat), u"1E+15");
    EXPECT_EQ(textFromNumber(-42, kCommaFormat), u"-42");
}

// The significant digits of a number text, without leading or trailing zeros,
// and the power of ten of the first: "-0.0015" and "1.5E-03" both give 15, -3.
struct Significand {
    std::string digits;
    int exponent = 0;
    bool operator==(const Significand&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Significand& s) {
        return out << s.digits << " x 10^" << s.exponent << " (first digit's place)";
    }
};

Significand significandOf(std::string_view text) {
    Significand result;
    int pointAt = -1;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (c == '0' && result.digits.empty()) {
                if (pointAt >= 0) --result.exponent;  // a zero after the point, before the first digit
                continue;
            }
            result.digits.push_back(c);
            if (pointAt < 0) ++result.exponent;
        } else if (c != '-') {
            pointAt = 0;  // the point, whichever character the locale gives it
        }
    }
    --result.exponent;
    if (i < text.size()) result.exponent += std::stoi(std::string(text.substr(i + 1)));
    while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

// The C library's rounding of a double to 15 significant digits, from its exact value.
Significand roundedByTheCLibrary(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return significandOf(buffer);
}

TEST(TextFromNumber, RoundsTheExactValueToFifteenDigits) {
    std::mt19937_64 random(20261223);
    std::vector<double> values;
    // Doubles of every magnitude, subnormal ones included.
    while (values.size() < 100000) {
        double value = 0;
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && value != 0 && std::fabs(value) < 1.797693134862315e308) values.push_back(value);
    }
    // The doubles nearest to 16 and 17 digits ending in 5: halfway, for 15 digits,
    // up to half a step of the double either way.
    std::uniform_int_distribution<int> digit(0, 9), exponent(-320, 300);
    for (int i = 0; i < 50000; ++i) {
        // Appended a character at a time: GCC 12 at -O3 takes operator+ on a
        // temporary string for an overlapping copy (a false -Wrestrict).
        std::string text(1, static_cast<char>('1' + digit(random) % 9));
        text += '.';
        for (int d = 0; d < 14; ++d) text += static_cast<char>('0' + digit(random));
        if (i % 2 == 0) text += static_cast<char>('0' + digit(random));
        text += '5';
        text += 'e';
        text += std::to_string(exponent(random));
        const double value = std::strtod(text.c_str(), nullptr);
        for (double near : {std::nextafter(value, 0.0), value, std::nextafter(value, INFINITY)}) {
            if (near != 0 && std::fabs(near) < 1.797693134862315e308) values.push_back(i % 3 ? near : -near);
        }
    }
    for (double value : values) {
        const std::u16string text = textFromNumber(value);
        ASSERT_EQ(significandOf(utf8(text)), roundedByTheCLibrary(value)) << utf8(text);
    }
}

// Whatever the result field shows, the reader takes back as a number.
TEST(TextFromNumber, EveryTextReadsBackAsTheSameText) {
    for (double value : {DBL_MAX, std::nextafter(DBL_MAX, 0.0), 1.797693134862315e308,
                         std::nextafter(1.797693134862315e308, 0.0), 4.9406564584124654e-324, 1e-300,
                         0.1 + 0.2, 123456789012345678.0, -DBL_MAX, 1.5e-7, -1.0 / 3}) {
        for (const runtime::NumberFormat format : {kPointFormat, kCommaFormat}) {
            const std::u16string text = textFromNumber(value, format);
            EXPECT_EQ(textFromNumber(runtime::numberFromText(text), format), text) << value;
        }
    }
}

TEST(TextFromNumber, RefusesInfinityAndNaN) {
    const double infinity = std::numeric_limits<double>::infinity();
    for (double value : {infinity, -infinity}) {
        EXPECT_EQ(testing_support::errorNumberOf([value] { textFromNumber(value); }), ErrorNumber::Overflow);
    }
    EXPECT_THROW(textFromNumber(std::nan("")), runtime::RunTimeError);
}

TEST(TextFromValue, WritesEachTagItsWay) {
    EXPECT_EQ(textFromValue(Variant::int16(5040)), u"5040");
    EXPECT_EQ(textFromValue(Variant::int16(-32768)), u"-32768");
    EXPECT_EQ(textFromValue(Variant::int32(40320)), u"40320");
    EXPECT_EQ(textFromValue(Variant::int32(-2147483647 - 1)), u"-2147483648");
    EXPECT_EQ(textFromValue(Variant::real(6227020800.0)), u"6227020800");
    EXPECT_EQ(textFromValue(Variant::real(0.1 + 0.2)), u"0.3");
    EXPECT_EQ(textFromValue(Variant::text(u"FF")), u"FF");
    EXPECT_EQ(textFromValue(Variant()), u"");
    // The format's separator goes into doubles alone.
    EXPECT_EQ(textFromValue(Variant::real(0.1 + 0.2), kCommaFormat), u"0,3");
    EXPECT_EQ(textFromValue(Variant::real(2.43290200817664e18), kCommaFormat), u"2,43290200817664E+18");
    EXPECT_EQ(textFromValue(Variant::int32(40320), kCommaFormat), u"40320");
    EXPECT_EQ(textFromValue(Variant::text(u"1.5"), kCommaFormat), u"1.5");
}

}  // namespace
