#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/number_to_text.h"
#include "support/run_time_errors.h"
#include "support/stand_in_form.h"
#include "support/utf8.h"

namespace {

using core::Field;
using runtime::ErrorNumber;
using testing_support::errorNumberOf;
using testing_support::StandInForm;
using testing_support::utf8;

// Needs a form not clicked before, because the write log must hold exactly one entry. Y gets a
// number that must not matter: a command that read it would fail the field check in the loop.
std::u16string clickWith(std::u16string_view button, std::u16string x, StandInForm& form) {
    form.texts.x = std::move(x);
    form.texts.y = u"123";
    EXPECT_FALSE(form.click(button));
    EXPECT_TRUE(form.messages().empty());
    EXPECT_EQ(form.writes(), std::vector<Field>{Field::Result});
    EXPECT_EQ(form.events().back().kind, StandInForm::Kind::Replace);
    for (Field field : form.reads()) EXPECT_EQ(field, Field::X);
    return form.texts.result;
}

TEST(XOnlyCommands, Examples) {
    struct Case {
        std::u16string_view button;
        std::u16string x;
        std::u16string result;
    };
    // An empty X or one below 1 leaves the factorial at 1, and 3.5 stops after 1*2*3 = 6. 20! has
    // 19 digits, so its text shows the cut to 15 significant ones. For Dec-Hex, 2,5 is a tie that
    // goes to the even 2.
    const Case cases[] = {
        {u"n!", u"5", u"120"},
        {u"n!", u"0", u"1"},
        {u"n!", u"0.5", u"1"},
        {u"n!", u"-3", u"1"},
        {u"n!", u"", u"1"},
        {u"n!", u"3.5", u"6"},
        {u"n!", u"7", u"5040"},
        {u"n!", u"8", u"40320"},
        {u"n!", u"12", u"479001600"},
        {u"n!", u"13", u"6227020800"},
        {u"n!", u"20", u"2.43290200817664E+18"},
        {u"n!", u"170", u"7.25741561530799E+306"},
        {u"Hex-Dec", u"FF", u"255"},
        {u"Hex-Dec", u"ff", u"255"},
        {u"Hex-Dec", u"FFFF", u"65535"},
        {u"Hex-Dec", u"FFFFFFFF", u"4294967295"},
        {u"Hex-Dec", u"-FF", u"-255"},
        {u"Hex-Dec", u"", u"0"},
        {u"Oct-Dec", u"17", u"15"},
        {u"Oct-Dec", u"777", u"511"},
        {u"Oct-Dec", u"-17", u"-15"},
        {u"Dec-Hex", u"16", u"10"},
        {u"Dec-Hex", u"255", u"FF"},
        {u"Dec-Hex", u"-255", u"-FF"},
        {u"Dec-Hex", u"2,5", u"2"},
        {u"Dec-Hex", u"&HFF", u"FF"},
        {u"Dec-Hex", u"4294967296", u"100000000"},
        {u"Dec-Oct", u"8", u"10"},
        {u"Dec-Oct", u"511", u"777"},
        {u"Dec-Oct", u"", u"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.button) + " " + utf8(c.x));
        StandInForm form;
        EXPECT_EQ(clickWith(c.button, c.x, form), c.result);
    }
}

TEST(Factorial, ReadsTheBoundBeforeEveryTest) {
    struct Case {
        std::u16string x;
        std::size_t reads;
    };
    // One read per pass plus one for the test that ends the loop: 5 passes for 1 to 5 and fails at
    // 6, giving 6 reads; 3.5 fails at 4.
    for (const Case& c : {Case{u"5", 6}, Case{u"0", 1}, Case{u"-1", 1}, Case{u"3.5", 4}, Case{u"1", 2}}) {
        StandInForm form;
        clickWith(u"n!", c.x, form);
        EXPECT_EQ(form.reads().size(), c.reads) << utf8(c.x);
    }
}

TEST(Factorial, EndsWithOverflowForEveryLargeBound) {
    // The 200 F digits make a bound near 16^200, still a finite double, so the overflow comes from
    // the product and not from reading X.
    for (const std::u16string& x : std::vector<std::u16string>{u"171", u"1000", u"1e300", u"1.7976931348623157e308", u"&H" + std::u16string(200, u'F')}) {
        SCOPED_TRACE(utf8(x));
        StandInForm form({.x = x, .result = u"kept"});
        EXPECT_EQ(errorNumberOf([&] { form.click(u"n!"); }), ErrorNumber::Overflow);
        EXPECT_EQ(form.texts.result, u"kept");
        EXPECT_EQ(form.reads().size(), 171u);  // the 171st pass overflows
    }
}

TEST(RadixToDecimal, PrefixesTheTextAsTyped) {
    // The prefix goes in front unchanged, so a typed prefix doubles it.
    for (std::u16string_view button : {u"Hex-Dec", u"Oct-Dec"}) {
        StandInForm form({.x = u"&HFF", .result = u"kept"});
        EXPECT_EQ(errorNumberOf([&] { form.click(button); }), ErrorNumber::TypeMismatch);
        EXPECT_EQ(form.texts.result, u"kept");
    }
    StandInForm form({.x = u"8"});  // not an octal digit
    EXPECT_EQ(errorNumberOf([&] { form.click(u"Oct-Dec"); }), ErrorNumber::TypeMismatch);
    form.texts.x = u"G";
    EXPECT_EQ(errorNumberOf([&] { form.click(u"Hex-Dec"); }), ErrorNumber::TypeMismatch);
}

TEST(Radix, DecToHexAndBackGiveTheSameNumber) {
    for (double value : {0.0, 1.0, 255.0, 65535.0, 4294967295.0, 9007199254740993.0, 1e20, -123456789.0, 1.5e300}) {
        // The trip starts from the 15-digit text, so digits lost in writing 9007199254740993 do
        // not count as a difference.
        const std::u16string decimal = runtime::textFromNumber(value);
        for (auto [there, back] : {std::pair{u"Dec-Hex", u"Hex-Dec"}, std::pair{u"Dec-Oct", u"Oct-Dec"}}) {
            StandInForm form({.x = decimal});
            form.click(there);
            form.texts.x = form.texts.result;
            form.click(back);
            EXPECT_EQ(form.texts.result, decimal) << utf8(there);
        }
    }
}

}  // namespace
