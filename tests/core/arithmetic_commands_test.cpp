#include <gtest/gtest.h>

#include <string>

#include "recording_form.h"
#include "runtime/run_time_error.h"

namespace {

using core::Field;
using runtime::ErrorNumber;
using testing_support::MessageCall;
using testing_support::RecordingForm;

const MessageCall kDivision{u"Двоечник!!!На ноль делить нельзя!", 48, u"Грубая ошибка"};
const MessageCall kNoRoots{u"Корней нет!", 0, std::nullopt};

std::string utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

struct Case {
    std::u16string x, y;
    const char* button;
    std::u16string result;                 // the result afterwards, when no box is shown
    std::optional<MessageCall> message{};  // the box shown instead
};

class ComputingCommand : public ::testing::TestWithParam<Case> {};

TEST_P(ComputingCommand, WritesItsResultOrShowsItsWarning) {
    const Case& c = GetParam();
    RecordingForm form;
    form.text(Field::X) = c.x;
    form.text(Field::Y) = c.y;
    form.text(Field::Result) = u"old";
    const auto before = form.texts();

    EXPECT_FALSE(form.click(c.button));

    if (c.message) {
        ASSERT_EQ(form.messages.size(), 1u);
        EXPECT_EQ(form.messages.front(), *c.message);
        EXPECT_EQ(form.texts(), before);  // a warning changes no field
        EXPECT_TRUE(form.writes().empty());
    } else {
        EXPECT_TRUE(form.messages.empty());
        EXPECT_EQ(utf8(form.text(Field::Result)), utf8(c.result));
        ASSERT_FALSE(form.events.empty());
        EXPECT_EQ(form.events.back().kind, RecordingForm::Kind::Replace);  // the result is written last
        EXPECT_EQ(form.writes(), std::vector<Field>{Field::Result});
    }
    for (Field untouched : {Field::X, Field::Y, Field::TrigonometryHeading, Field::ConversionHeading}) {
        EXPECT_EQ(form.text(untouched), before[static_cast<std::size_t>(untouched)]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ComputingCommand,
    ::testing::Values(
        Case{u"2", u"3", "Command2", u"5"},
        Case{u"7", u"2", "Command4", u"5"},
        Case{u"2", u"7", "Command4", u"-5"},
        Case{u"6", u"7", "Command6", u"42"},
        Case{u"7", u"2", "Command5", u"3.5"},
        Case{u"7", u"0", "Command5", u"", kDivision},
        Case{u"7", u"-0", "Command5", u"", kDivision},
        Case{u"7", u"", "Command5", u"", kDivision},
        Case{u"0", u"5", "Command5", u"0"},
        Case{u"1", u"1e-300", "Command5", u"1E+300"},
        Case{u"4", u"junk", "Command10", u"0.25"},
        Case{u"0", u"junk", "Command10", u"", kDivision},
        Case{u"", u"", "Command10", u"", kDivision},
        Case{u"-4", u"junk", "Command3", u"", kNoRoots},
        Case{u"0", u"junk", "Command3", u"0"},
        Case{u"-0", u"", "Command3", u"0"},
        Case{u"", u"", "Command3", u"0"},
        Case{u"9", u"junk", "Command3", u"3"},
        Case{u"2", u"", "Command3", u"1.4142135623731"},
        Case{u"1", u"junk", "Command17", u"2.7"},
        Case{u"0", u"junk", "Command17", u"1"},
        Case{u"", u"", "Command17", u"1"},
        Case{u"2", u"", "Command17", u"7.29"},
        Case{u"0", u"junk", "Command7", u"0"},
        Case{u"0", u"junk", "Command9", u"0"},
        Case{u"0", u"junk", "Command8", u"1"},
        Case{u"90", u"junk", "Command7", u"0.893996663600558"},
        Case{u"3,14159265358979", u"", "Command8", u"-1"},
        Case{u"1", u"", "Command9", u"1.5574077246549"},
        Case{u"0,1", u"0.2", "Command2", u"0.3"},
        Case{u"1", u"3", "Command5", u"0.333333333333333"},
        Case{u"&HFF", u"1", "Command2", u"256"},
        Case{u"1 000", u"1", "Command4", u"999"}));

TEST(ComputingCommands, ReadYBeforeXAndAGuardedOperandTwice) {
    struct Order {
        const char* button;
        std::u16string x, y;
        std::vector<Field> reads;
    };
    const Order orders[] = {
        {"Command2", u"1", u"2", {Field::Y, Field::X}},
        {"Command4", u"1", u"2", {Field::Y, Field::X}},
        {"Command6", u"1", u"2", {Field::Y, Field::X}},
        {"Command5", u"1", u"2", {Field::Y, Field::Y, Field::X}},
        {"Command5", u"1", u"0", {Field::Y}},
        {"Command10", u"2", u"", {Field::X, Field::X}},
        {"Command10", u"0", u"", {Field::X}},
        {"Command3", u"4", u"", {Field::X, Field::X}},
        {"Command3", u"-4", u"", {Field::X}},
        {"Command7", u"1", u"", {Field::X}},
        {"Command8", u"1", u"", {Field::X}},
        {"Command9", u"1", u"", {Field::X}},
        {"Command17", u"1", u"", {Field::X}},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.button);
        RecordingForm form;
        form.text(Field::X) = order.x;
        form.text(Field::Y) = order.y;
        form.click(order.button);
        EXPECT_EQ(form.reads(), order.reads);
    }
}

ErrorNumber errorOfClick(RecordingForm& form, const char* button) {
    try {
        form.click(button);
    } catch (const runtime::RunTimeError& error) {
        return error.number();
    }
    ADD_FAILURE() << button << " raised no error";
    return ErrorNumber::InvalidArgument;
}

TEST(ComputingCommands, ARunTimeErrorLeavesEveryFieldAsItWas) {
    struct Failure {
        std::u16string x, y;
        const char* button;
        ErrorNumber error;
    };
    const Failure failures[] = {
        {u"abc", u"1", "Command2", ErrorNumber::TypeMismatch},
        {u"1", u"12abc", "Command6", ErrorNumber::TypeMismatch},
        {u"abc", u"1e999", "Command2", ErrorNumber::Overflow},  // Y is converted first
        {u"1e999", u"abc", "Command2", ErrorNumber::TypeMismatch},
        {u"1e308", u"1e308", "Command2", ErrorNumber::FloatingPoint},
        {u"-1e308", u"1e308", "Command4", ErrorNumber::FloatingPoint},
        {u"1e200", u"1e200", "Command6", ErrorNumber::FloatingPoint},
        {u"1e300", u"1e-300", "Command5", ErrorNumber::FloatingPoint},
        {u"1", u"abc", "Command5", ErrorNumber::TypeMismatch},
        {u"4.9e-324", u"", "Command10", ErrorNumber::FloatingPoint},
        {u"x", u"", "Command3", ErrorNumber::TypeMismatch},
        {u"1000", u"", "Command17", ErrorNumber::Overflow},
        {u"3,5,", u"", "Command7", ErrorNumber::TypeMismatch},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.button);
        RecordingForm form;
        form.text(Field::X) = failure.x;
        form.text(Field::Y) = failure.y;
        form.text(Field::Result) = u"earlier result";
        const auto before = form.texts();
        EXPECT_EQ(errorOfClick(form, failure.button), failure.error);
        EXPECT_EQ(form.texts(), before);
        EXPECT_TRUE(form.messages.empty());
    }
}

TEST(ComputingCommands, DependOnlyOnTheOperandFields) {
    // Whatever the result and the headings hold, and for one-operand commands Y,
    // the result is the same; a repeated click gives the same text again.
    for (const core::CommandRow& row : core::CommandTable) {
        if (row.button == "Command1" || row.button == "Command11") continue;
        SCOPED_TRACE(std::string(row.button));
        RecordingForm plain;
        plain.text(Field::X) = u"7";
        plain.text(Field::Y) = u"2";
        plain.click(row.button);

        RecordingForm cluttered;
        cluttered.text(Field::X) = u"7";
        cluttered.text(Field::Y) = u"2";
        cluttered.text(Field::Result) = u"99";
        cluttered.text(Field::TrigonometryHeading) = u"12";
        cluttered.text(Field::ConversionHeading) = u"&HFF";
        cluttered.click(row.button);
        cluttered.click(row.button);
        EXPECT_EQ(cluttered.text(Field::Result), plain.text(Field::Result));
        EXPECT_EQ(cluttered.text(Field::TrigonometryHeading), u"12");
        EXPECT_EQ(cluttered.text(Field::ConversionHeading), u"&HFF");
    }
}

TEST(ComputingCommands, ReadTheFieldsAnewOnEveryClick) {
    RecordingForm form;
    form.text(Field::X) = u"2";
    form.text(Field::Y) = u"3";
    form.click("Command2");
    EXPECT_EQ(form.text(Field::Result), u"5");
    form.click("Command2");
    EXPECT_EQ(form.text(Field::Result), u"5");
    form.text(Field::X) = u"4";
    form.click("Command2");
    EXPECT_EQ(form.text(Field::Result), u"7");
    form.click("Command3");  // works on X, not on the result
    EXPECT_EQ(form.text(Field::Result), u"2");
}

}  // namespace
