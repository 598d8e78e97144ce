#include "core/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "recording_form.h"

namespace {

TEST(CommandTable, HasTheSeventeenButtonsWithTheirCaptions) {
    const std::pair<const char*, std::u16string_view> expected[] = {
        {"Command2", u"X+Y"},     {"Command4", u"X-Y"},     {"Command6", u"X*Y"},       {"Command5", u"X/Y"},
        {"Command10", u"1/X"},    {"Command3", u"sqr"},     {"Command7", u"Sin"},       {"Command8", u"Cos"},
        {"Command9", u"tg"},      {"Command17", u"e^x"},    {"Command12", u"n!"},       {"Command16", u"Dec-Hex"},
        {"Command15", u"Dec-Oct"}, {"Command14", u"Hex-Dec"}, {"Command13", u"Oct-Dec"}, {"Command11", u"очистить"},
        {"Command1", u"До свидания!"},
    };
    ASSERT_EQ(core::CommandTable.size(), std::size(expected));
    std::set<core::Command> commands;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(core::CommandTable[i].button, expected[i].first);
        EXPECT_EQ(core::CommandTable[i].caption, expected[i].second);
        EXPECT_EQ(core::findCommand(expected[i].first), &core::CommandTable[i]);
        commands.insert(core::CommandTable[i].run);
    }
    EXPECT_EQ(commands.size(), 17u);  // no two buttons share a command
    EXPECT_EQ(core::findCommand("Command18"), nullptr);
    EXPECT_EQ(core::findCommand("Text1"), nullptr);
}

TEST(CommandTable, EveryButtonHasWordsForAScreenReader) {
    std::set<std::u16string_view> names, descriptions;
    for (const core::CommandRow& row : core::CommandTable) {
        EXPECT_FALSE(row.spokenName.empty()) << row.button;
        EXPECT_FALSE(row.description.empty()) << row.button;
        // Words, not the signs of the captions, which a speech synthesiser
        // spells out or skips.
        EXPECT_EQ(row.spokenName.find_first_of(u"+-*/^&"), std::u16string_view::npos) << row.button;
        EXPECT_EQ(row.description.find_first_of(u"+-*/^&"), std::u16string_view::npos) << row.button;
        names.insert(row.spokenName);
        descriptions.insert(row.description);
    }
    // No two buttons sound alike, nor are they described alike.
    EXPECT_EQ(names.size(), core::CommandTable.size());
    EXPECT_EQ(descriptions.size(), core::CommandTable.size());
}

TEST(CommandTable, EachButtonRunsItsOwnCommand) {
    // X = 4, Y = 2: every computing button gives a different result.
    const std::pair<const char*, std::u16string> results[] = {
        {"Command2", u"6"},   {"Command4", u"2"},   {"Command6", u"8"},     {"Command5", u"2"},
        {"Command10", u"0.25"}, {"Command3", u"2"}, {"Command7", u"-0.756802495307928"},
        {"Command8", u"-0.653643620863612"}, {"Command9", u"1.15782128234958"}, {"Command17", u"53.1441"},
        {"Command12", u"24"}, {"Command16", u"4"},  {"Command15", u"4"},   {"Command14", u"4"}, {"Command13", u"4"},
    };
    for (const auto& [button, result] : results) {
        testing_support::RecordingForm form;
        form.text(core::Field::X) = u"4";
        form.text(core::Field::Y) = u"2";
        form.click(button);
        EXPECT_EQ(form.text(core::Field::Result), result) << button;
    }
}

TEST(Fields, AreNamedAsTheWindowNamesThem) {
    EXPECT_EQ(core::fieldName(core::Field::X), "Text1");
    EXPECT_EQ(core::fieldName(core::Field::ConversionHeading), "Text5");
    EXPECT_EQ(core::kApplicationTitle, u"Зорвандик");
}

}  // namespace
