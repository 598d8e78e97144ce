/*
 * Checks the commands that compute a result by clicking them on a StandInForm, which holds the
 * texts of the fields and records reads, writes and message boxes. A parameterised test compares
 * one click with the expected result or warning; the tests after it cover the order of reads,
 * run-time errors, and independence from other fields and earlier clicks. The operands are given
 * as texts, so their conversion to numbers is tested along with the arithmetic.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/run_time_errors.h"
#include "support/stand_in_form.h"
#include "support/utf8.h"

namespace {

using core::Field;
using runtime::ErrorNumber;
using testing_support::errorNumberOf;
using testing_support::FieldTexts;
using testing_support::MessageCall;
using testing_support::StandInForm;
using testing_support::utf8;

// Compared as a whole with the box that the form recorded, so the text, the number and the title
// must all match.
const MessageCall kDivision{u"Двоечник!!!На ноль делить нельзя!", 48, u"Грубая ошибка"};
const MessageCall kNoRoots{u"Корней нет!", 0, std::nullopt};

// A case expects either a result or a box: when message is set, result is not looked at and the
// table leaves it empty.
struct Case {
    std::u16string x, y;
    std::u16string_view button;  // its caption
    std::u16string result;                 // the result afterwards, when no box is shown
    std::optional<MessageCall> message{};  // the box shown instead

    // How the case is named in the test's name and its failures.
    friend void PrintTo(const Case& c, std::ostream* out) {
        *out << utf8(c.button) << " X=\"" << utf8(c.x) << "\" Y=\"" << utf8(c.y) << "\"";
    }
};

class ComputingCommand : public ::testing::TestWithParam<Case> {};

TEST_P(ComputingCommand, WritesItsResultOrShowsItsWarning) {
    const Case& c = GetParam();
    // The result and the headings start with texts of their own, so that a stray write shows. No
    // case expects "old", so a command that writes nothing fails.
    StandInForm form({.x = c.x, .y = c.y, .result = u"old", .trigonometryHeading = u"12", .conversionHeading = u"&HFF"});
    const FieldTexts before = form.texts;

    // False means that the program goes on; a warning does not end it either.
    EXPECT_FALSE(form.click(c.button));

    if (c.message) {
        ASSERT_EQ(form.messages().size(), 1u);
        EXPECT_EQ(form.messages().front(), *c.message);
        EXPECT_EQ(form.texts, before);  // a warning changes no field
        EXPECT_TRUE(form.writes().empty());
    } else {
        EXPECT_TRUE(form.messages().empty());
        EXPECT_EQ(form.texts.result, c.result);
        // Asserted because back() below needs at least one event.
        ASSERT_FALSE(form.events().empty());
        EXPECT_EQ(form.events().back().kind, StandInForm::Kind::Replace);  // the result is written last
        EXPECT_EQ(form.writes(), std::vector<Field>{Field::Result});
    }
    // Checked after both outcomes: neither a result nor a warning may touch the operands or the
    // headings.
    for (Field untouched : {Field::X, Field::Y, Field::TrigonometryHeading, Field::ConversionHeading}) {
        EXPECT_EQ(form.texts[untouched], before[untouched]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ComputingCommand,
    ::testing::Values(
        Case{u"2", u"3", u"X+Y", u"5"},
        Case{u"7", u"2", u"X-Y", u"5"},
        Case{u"2", u"7", u"X-Y", u"-5"},
        Case{u"6", u"7", u"X*Y", u"42"},
        Case{u"7", u"2", u"X/Y", u"3.5"},
        Case{u"7", u"0", u"X/Y", u"", kDivision},
        Case{u"7", u"-0", u"X/Y", u"", kDivision},
        Case{u"7", u"", u"X/Y", u"", kDivision},
        Case{u"0", u"5", u"X/Y", u"0"},
        Case{u"1", u"1e-300", u"X/Y", u"1E+300"},
        Case{u"4", u"junk", u"1/X", u"0.25"},
        Case{u"0", u"junk", u"1/X", u"", kDivision},
        Case{u"", u"", u"1/X", u"", kDivision},
        Case{u"-4", u"junk", u"sqr", u"", kNoRoots},
        Case{u"0", u"junk", u"sqr", u"0"},
        Case{u"-0", u"", u"sqr", u"0"},
        Case{u"", u"", u"sqr", u"0"},
        Case{u"9", u"junk", u"sqr", u"3"},
        Case{u"2", u"", u"sqr", u"1.4142135623731"},
        Case{u"1", u"junk", u"e^x", u"2.7"},
        Case{u"0", u"junk", u"e^x", u"1"},
        Case{u"", u"", u"e^x", u"1"},
        Case{u"2", u"", u"e^x", u"7.29"},
        Case{u"0", u"junk", u"Sin", u"0"},
        Case{u"0", u"junk", u"tg", u"0"},
        Case{u"0", u"junk", u"Cos", u"1"},
        Case{u"90", u"junk", u"Sin", u"0.893996663600558"},
        Case{u"3,14159265358979", u"", u"Cos", u"-1"},
        Case{u"1", u"", u"tg", u"1.5574077246549"},
        Case{u"0,1", u"0.2", u"X+Y", u"0.3"},
        Case{u"1", u"3", u"X/Y", u"0.333333333333333"},
        Case{u"&HFF", u"1", u"X+Y", u"256"},
        Case{u"1 000", u"1", u"X-Y", u"999"}));

// The order of reads matters because it decides which of two bad operands raises its error first.
TEST(ComputingCommands, ReadYBeforeXAndAGuardedOperandTwice) {
    struct Order {
        std::u16string_view button;
        std::u16string x, y;
        std::vector<Field> reads;
    };
    // X/Y reads Y for the zero check, Y again to divide, and X last; with Y = 0 it stops after the
    // first read. 1/X and sqr likewise read X once for the check and once more for the
    // computation.
    const Order orders[] = {
        {u"X+Y", u"1", u"2", {Field::Y, Field::X}},
        {u"X-Y", u"1", u"2", {Field::Y, Field::X}},
        {u"X*Y", u"1", u"2", {Field::Y, Field::X}},
        {u"X/Y", u"1", u"2", {Field::Y, Field::Y, Field::X}},
        {u"X/Y", u"1", u"0", {Field::Y}},
        {u"1/X", u"2", u"", {Field::X, Field::X}},
        {u"1/X", u"0", u"", {Field::X}},
        {u"sqr", u"4", u"", {Field::X, Field::X}},
        {u"sqr", u"-4", u"", {Field::X}},
        {u"Sin", u"1", u"", {Field::X}},
        {u"Cos", u"1", u"", {Field::X}},
        {u"tg", u"1", u"", {Field::X}},
        {u"e^x", u"1", u"", {Field::X}},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(utf8(order.button));
        StandInForm form({.x = order.x, .y = order.y});
        form.click(order.button);
        EXPECT_EQ(form.reads(), order.reads);
    }
}

TEST(ComputingCommands, ARunTimeErrorLeavesEveryFieldAsItWas) {
    struct Failure {
        std::u16string x, y;
        std::u16string_view button;
        ErrorNumber error;
    };
    // Overflow is expected where a text is too large to convert, as 1e999, and FloatingPoint where
    // the operands fit but the result does not: 1e308 + 1e308 exceeds the largest double, about
    // 1.8e308. e^x differs: 2.7 to the power 1000, about 1e431, gives Overflow. Swapping "abc" and
    // "1e999" changes the error, as Y is converted first.
    const Failure failures[] = {
        {u"abc", u"1", u"X+Y", ErrorNumber::TypeMismatch},
        {u"1", u"12abc", u"X*Y", ErrorNumber::TypeMismatch},
        {u"abc", u"1e999", u"X+Y", ErrorNumber::Overflow},  // Y is converted first
        {u"1e999", u"abc", u"X+Y", ErrorNumber::TypeMismatch},
        {u"1e308", u"1e308", u"X+Y", ErrorNumber::FloatingPoint},
        {u"-1e308", u"1e308", u"X-Y", ErrorNumber::FloatingPoint},
        {u"1e200", u"1e200", u"X*Y", ErrorNumber::FloatingPoint},
        {u"1e300", u"1e-300", u"X/Y", ErrorNumber::FloatingPoint},
        {u"1", u"abc", u"X/Y", ErrorNumber::TypeMismatch},
        {u"4.9e-324", u"", u"1/X", ErrorNumber::FloatingPoint},
        {u"x", u"", u"sqr", ErrorNumber::TypeMismatch},
        {u"1000", u"", u"e^x", ErrorNumber::Overflow},
        {u"3,5,", u"", u"Sin", ErrorNumber::TypeMismatch},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(utf8(failure.button));
        StandInForm form({.x = failure.x, .y = failure.y, .result = u"earlier result"});
        const FieldTexts before = form.texts;
        // The lambda captures the form by reference, so the checks below see the fields as the
        // failed click left them.
        EXPECT_EQ(errorNumberOf([&] { form.click(failure.button); }), failure.error);
        EXPECT_EQ(form.texts, before);
        EXPECT_TRUE(form.messages().empty());
    }
}

TEST(ComputingCommands, DependOnlyOnTheOperandFields) {
    // Whatever the result and the headings hold, and for one-operand commands Y,
    // the result is the same; a repeated click gives the same text again.
    for (const core::CommandRow& row : core::CommandTable) {
        // These two compute nothing: one empties the operands and the other ends the program.
        if (row.caption == u"До свидания!" || row.caption == u"очистить") continue;
        SCOPED_TRACE(utf8(row.caption));
        // 7 is a valid digit in octal, decimal and hexadecimal, so the radix conversions accept it
        // as well.
        StandInForm plain({.x = u"7", .y = u"2"});
        plain.run(row);

        StandInForm cluttered(
            {.x = u"7", .y = u"2", .result = u"99", .trigonometryHeading = u"12", .conversionHeading = u"&HFF"});
        cluttered.run(row);
        // The second run finds the first one's result in place of "99", so a command that built on
        // the result field would show here.
        cluttered.run(row);
        EXPECT_EQ(cluttered.texts.result, plain.texts.result);
        EXPECT_EQ(cluttered.texts.trigonometryHeading, u"12");
        EXPECT_EQ(cluttered.texts.conversionHeading, u"&HFF");
    }
}

TEST(ComputingCommands, ReadTheFieldsAnewOnEveryClick) {
    StandInForm form({.x = u"2", .y = u"3"});
    form.click(u"X+Y");
    EXPECT_EQ(form.texts.result, u"5");
    // A sum that accumulated, or took the result as an operand, would not give 5 again.
    form.click(u"X+Y");
    EXPECT_EQ(form.texts.result, u"5");
    // Y is still 3, so the next sum is 4 + 3 = 7, which a remembered X of 2 could not give.
    form.texts.x = std::u16string(u"4");  // a temporary: for a literal here GCC 12 wrongly warns of overlapping copies
    form.click(u"X+Y");
    EXPECT_EQ(form.texts.result, u"7");
    // X is 4 and the result is 7, so the root is 2 if the right field is read and about 2.65 if
    // not.
    form.click(u"sqr");  // works on X, not on the result
    EXPECT_EQ(form.texts.result, u"2");
}

}  // namespace
