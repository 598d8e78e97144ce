#include "core/command_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/stand_in_form.h"
#include "support/utf8.h"

namespace {

using testing_support::commandCaptioned;
using testing_support::commandsOfKind;
using testing_support::StandInForm;
using testing_support::utf8;

// (That each row is found by its id, command_table.cpp checks as it is built.)
TEST(CommandTable, EachCommandIsFoundByItsCaptionAlone) {
    std::set<core::Command> commands;
    for (const core::CommandRow& row : core::CommandTable) {
        SCOPED_TRACE(utf8(row.caption));
        EXPECT_EQ(&commandCaptioned(row.caption), &row);
        commands.insert(row.run);
    }
    EXPECT_EQ(commands.size(), core::CommandTable.size());  // no two buttons share a command
    EXPECT_THROW(commandCaptioned(u"x+y"), std::invalid_argument);
}

// What a command's kind promises, which the benchmarks, the monkey test and
// the fuzz target choose their commands by: a computing command writes the
// result alone, the clear command empties X, Y and the result, and the one
// that leaves ends the program; one of each of the last two.
TEST(CommandTable, EachCommandDoesWhatItsKindSays) {
    int clearing = 0, leaving = 0;
    for (const core::CommandRow& row : core::CommandTable) {
        SCOPED_TRACE(utf8(row.caption));
        StandInForm form({.x = u"4", .y = u"2", .result = u"old"});
        form.answerNextWith(core::kAnswerYes);
        const bool ended = form.run(row);
        switch (row.kind) {
            case core::CommandKind::Computing:
                EXPECT_FALSE(ended);
                EXPECT_EQ(form.writes(), std::vector<core::Field>{core::Field::Result});
                EXPECT_NE(form.texts.result, u"old");
                break;
            case core::CommandKind::Clear:
                ++clearing;
                EXPECT_FALSE(ended);
                EXPECT_EQ(form.texts.x + form.texts.y + form.texts.result, u"");
                break;
            case core::CommandKind::Leave:
                ++leaving;
                EXPECT_TRUE(ended);
                EXPECT_TRUE(form.writes().empty());
                break;
        }
    }
    EXPECT_EQ(clearing, 1);
    EXPECT_EQ(leaving, 1);
}

TEST(CommandTable, EveryButtonHasWordsForAScreenReader) {
    std::set<std::u16string_view> names, descriptions;
    for (const core::CommandRow& row : core::CommandTable) {
        EXPECT_FALSE(row.spokenName.empty()) << utf8(row.caption);
        EXPECT_FALSE(row.description.empty()) << utf8(row.caption);
        // Words, not the signs of the captions, which a speech synthesiser
        // spells out or skips.
        EXPECT_EQ(row.spokenName.find_first_of(u"+-*/^&"), std::u16string_view::npos) << utf8(row.caption);
        EXPECT_EQ(row.description.find_first_of(u"+-*/^&"), std::u16string_view::npos) << utf8(row.caption);
        names.insert(row.spokenName);
        descriptions.insert(row.description);
    }
    // No two buttons sound alike, nor are they described alike.
    EXPECT_EQ(names.size(), core::CommandTable.size());
    EXPECT_EQ(descriptions.size(), core::CommandTable.size());
}

TEST(CommandTable, EachButtonRunsItsOwnCommand) {
    // X = 10, Y = 3: no two computing buttons give the same result, so a
    // button wired to another's command gives a result that is not its own.
    // 10 is a different number in each radix, 3 divides 10 with a remainder.
    const std::map<std::u16string_view, std::u16string> results = {
        {u"X+Y", u"13"},
        {u"X-Y", u"7"},
        {u"X*Y", u"30"},
        {u"X/Y", u"3.33333333333333"},
        {u"1/X", u"0.1"},
        {u"sqr", u"3.16227766016838"},
        {u"Sin", u"-0.54402111088937"},
        {u"Cos", u"-0.839071529076452"},
        {u"tg", u"0.648360827459087"},
        {u"e^x", u"20589.1132094649"},
        {u"n!", u"3628800"},
        {u"Dec-Hex", u"A"},
        {u"Dec-Oct", u"12"},
        {u"Hex-Dec", u"16"},
        {u"Oct-Dec", u"8"},
    };
    std::set<std::u16string> distinct;
    for (const auto& [button, result] : results) distinct.insert(result);
    ASSERT_EQ(distinct.size(), results.size()) << "two buttons are expected to give the same result";

    const std::vector<const core::CommandRow*> computing = commandsOfKind({core::CommandKind::Computing});
    EXPECT_EQ(computing.size(), results.size());
    for (const core::CommandRow* row : computing) {
        SCOPED_TRACE(utf8(row->caption));
        const auto expected = results.find(row->caption);
        ASSERT_NE(expected, results.end()) << "a computing button with no result here";
        StandInForm form({.x = u"10", .y = u"3"});
        form.click(row->caption);
        EXPECT_EQ(form.texts.result, expected->second);
    }
}

}  // namespace
