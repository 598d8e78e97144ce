// Every computing command writes its result in the number format of the window
// it runs on: the decimal separator that the window's user has, and nothing
// else changed. Radix digits have no separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/stand_in_form.h"
#include "support/utf8.h"

namespace {

using testing_support::StandInForm;
using testing_support::utf8;

struct Case {
    std::u16string_view button;
    std::u16string x, y;
    std::u16string withComma;  // the result where the window writes a comma
    bool readsBack = true;     // the result is a decimal, which X takes back

    friend void PrintTo(const Case& c, std::ostream* out) {
        *out << utf8(c.button) << " X=\"" << utf8(c.x) << "\" Y=\"" << utf8(c.y) << "\"";
    }
};

std::u16string withPoint(std::u16string text) {
    std::replace(text.begin(), text.end(), u',', u'.');
    return text;
}

class ResultFormat : public ::testing::TestWithParam<Case> {};

TEST_P(ResultFormat, FollowsTheWindowsSeparatorAndReadsBack) {
    const Case& c = GetParam();
    for (const runtime::NumberFormat format : {runtime::kCommaFormat, runtime::kPointFormat}) {
        const bool comma = format.decimalSeparator == runtime::DecimalSeparator::Comma;
        const std::u16string expected = comma ? c.withComma : withPoint(c.withComma);
        StandInForm form({.x = c.x, .y = c.y});
        form.format = format;
        form.click(c.button);
        EXPECT_EQ(utf8(form.texts.result), utf8(expected)) << (comma ? "comma" : "point");
        if (!c.readsBack) continue;
        // The result as X, plus zero: the same text again.
        StandInForm again({.x = form.texts.result, .y = u"0"});
        again.format = format;
        again.click(u"X+Y");
        EXPECT_EQ(utf8(again.texts.result), utf8(expected)) << (comma ? "comma" : "point");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryComputingCommand, ResultFormat,
                         ::testing::Values(Case{u"X+Y", u"1,5", u"2", u"3,5"},
                                           Case{u"X-Y", u"1", u"1.5", u"-0,5"},
                                           Case{u"X*Y", u"1,5E-7", u"1", u"1,5E-07"},
                                           Case{u"X/Y", u"7", u"2", u"3,5"},
                                           Case{u"1/X", u"3", u"", u"0,333333333333333"},
                                           Case{u"sqr", u"2,25", u"", u"1,5"},
                                           Case{u"Sin", u"0,5", u"", u"0,479425538604203"},
                                           Case{u"Cos", u"1", u"", u"0,54030230586814"},
                                           Case{u"tg", u"1", u"", u"1,5574077246549"},
                                           Case{u"e^x", u"1", u"", u"2,7"},
                                           Case{u"n!", u"20", u"", u"2,43290200817664E+18"},
                                           Case{u"n!", u"7", u"", u"5040"},
                                           Case{u"Hex-Dec", u"FF", u"", u"255"},
                                           Case{u"Oct-Dec", u"17", u"", u"15"},
                                           Case{u"Dec-Hex", u"255,4", u"", u"FF", false},
                                           Case{u"Dec-Oct", u"8", u"", u"10", false}));

// 1/3 written with a comma, read back and multiplied by 3.
TEST(ResultFormat, ACommaResultComputesOn) {
    StandInForm reciprocal({.x = u"3"});
    reciprocal.format = runtime::kCommaFormat;
    reciprocal.click(u"1/X");
    ASSERT_EQ(utf8(reciprocal.texts.result), "0,333333333333333");
    StandInForm times({.x = reciprocal.texts.result, .y = u"3"});
    times.format = runtime::kCommaFormat;
    times.click(u"X*Y");
    EXPECT_EQ(utf8(times.texts.result), "0,999999999999999");
}

}  // namespace
