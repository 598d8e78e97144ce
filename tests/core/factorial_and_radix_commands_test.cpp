#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "recording_form.h"
#include "runtime/number_to_text.h"
#include "runtime/run_time_error.h"

namespace {

using core::Field;
using testing_support::RecordingForm;

std::u16string clickWith(const char* button, std::u16string x, RecordingForm& form) {
    form.text(Field::X) = std::move(x);
    form.text(Field::Y) = u"123";
    EXPECT_FALSE(form.click(button));
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(form.writes(), std::vector<Field>{Field::Result});
    EXPECT_EQ(form.events.back().kind, RecordingForm::Kind::Replace);
    for (Field field : form.reads()) EXPECT_EQ(field, Field::X);
    return form.text(Field::Result);
}

std::string ascii(const std::u16string& text) { return std::string(text.begin(), text.end()); }

TEST(XOnlyCommands, Examples) {
    struct Case {
        const char* button;
        std::u16string x;
        std::u16string result;
    };
    const Case cases[] = {
        {"Command12", u"5", u"120"},
        {"Command12", u"0", u"1"},
        {"Command12", u"0.5", u"1"},
        {"Command12", u"-3", u"1"},
        {"Command12", u"", u"1"},
        {"Command12", u"3.5", u"6"},
        {"Command12", u"7", u"5040"},
        {"Command12", u"8", u"40320"},
        {"Command12", u"12", u"479001600"},
        {"Command12", u"13", u"6227020800"},
        {"Command12", u"20", u"2.43290200817664E+18"},
        {"Command12", u"170", u"7.25741561530799E+306"},
        {"Command14", u"FF", u"255"},
        {"Command14", u"ff", u"255"},
        {"Command14", u"FFFF", u"65535"},
        {"Command14", u"FFFFFFFF", u"4294967295"},
        {"Command14", u"-FF", u"-255"},
        {"Command14", u"", u"0"},
        {"Command13", u"17", u"15"},
        {"Command13", u"777", u"511"},
        {"Command13", u"-17", u"-15"},
        {"Command16", u"16", u"10"},
        {"Command16", u"255", u"FF"},
        {"Command16", u"-255", u"-FF"},
        {"Command16", u"2,5", u"2"},
        {"Command16", u"&HFF", u"FF"},
        {"Command16", u"4294967296", u"100000000"},
        {"Command15", u"8", u"10"},
        {"Command15", u"511", u"777"},
        {"Command15", u"", u"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + ascii(c.x));
        RecordingForm form;
        EXPECT_EQ(ascii(clickWith(c.button, c.x, form)), ascii(c.result));
    }
}

TEST(Factorial, ReadsTheBoundBeforeEveryTest) {
    struct Case {
        std::u16string x;
        std::size_t reads;
    };
    for (const Case& c : {Case{u"5", 6}, Case{u"0", 1}, Case{u"-1", 1}, Case{u"3.5", 4}, Case{u"1", 2}}) {
        RecordingForm form;
        clickWith("Command12", c.x, form);
        EXPECT_EQ(form.reads().size(), c.reads) << ascii(c.x);
    }
}

TEST(Factorial, EndsWithOverflowForEveryLargeBound) {
    for (const std::u16string& x : std::vector<std::u16string>{u"171", u"1000", u"1e300", u"1.7976931348623157e308", u"&H" + std::u16string(200, u'F')}) {
        SCOPED_TRACE(ascii(x));
        RecordingForm form;
        form.text(Field::X) = x;
        form.text(Field::Result) = u"kept";
        try {
            form.click("Command12");
            ADD_FAILURE() << "no overflow";
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.number(), runtime::ErrorNumber::Overflow);
        }
        EXPECT_EQ(form.text(Field::Result), u"kept");
        EXPECT_EQ(form.reads().size(), 171u);  // the 171st pass overflows
    }
}

TEST(RadixToDecimal, PrefixesTheTextAsTyped) {
    // The prefix goes in front unchanged, so a typed prefix doubles it.
    for (const char* button : {"Command14", "Command13"}) {
        RecordingForm form;
        form.text(Field::X) = u"&HFF";
        form.text(Field::Result) = u"kept";
        EXPECT_THROW(form.click(button), runtime::RunTimeError);
        EXPECT_EQ(form.text(Field::Result), u"kept");
    }
    RecordingForm form;
    form.text(Field::X) = u"8";  // not an octal digit
    EXPECT_THROW(form.click("Command13"), runtime::RunTimeError);
    form.text(Field::X) = u"G";
    EXPECT_THROW(form.click("Command14"), runtime::RunTimeError);
}

TEST(Radix, DecToHexAndBackGiveTheSameNumber) {
    for (double value : {0.0, 1.0, 255.0, 65535.0, 4294967295.0, 9007199254740993.0, 1e20, -123456789.0, 1.5e300}) {
        const std::u16string decimal = runtime::textFromNumber(value);
        for (auto [there, back] : {std::pair{"Command16", "Command14"}, std::pair{"Command15", "Command13"}}) {
            RecordingForm form;
            form.text(Field::X) = decimal;
            form.click(there);
            form.text(Field::X) = form.text(Field::Result);
            form.click(back);
            EXPECT_EQ(ascii(form.text(Field::Result)), ascii(decimal)) << there;
        }
    }
}

}  // namespace
