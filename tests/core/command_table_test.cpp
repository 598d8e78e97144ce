#include "core/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "support/stand_in_form.h"
#include "support/utf8.h"

namespace {

using testing_support::commandCaptioned;
using testing_support::StandInForm;
using testing_support::utf8;

TEST(CommandTable, EachCommandIsFoundByItsIdAndItsCaptionAlone) {
    std::set<core::Command> commands;
    for (const core::CommandRow& row : core::CommandTable) {
        SCOPED_TRACE(utf8(row.caption));
        EXPECT_EQ(&core::commandRow(row.id), &row);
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
    // X = 4, Y = 2: every computing button gives a different result.
    const std::pair<std::u16string_view, std::u16string> results[] = {
        {u"X+Y", u"6"},   {u"X-Y", u"2"},   {u"X*Y", u"8"},     {u"X/Y", u"2"},
        {u"1/X", u"0.25"}, {u"sqr", u"2"}, {u"Sin", u"-0.756802495307928"},
        {u"Cos", u"-0.653643620863612"}, {u"tg", u"1.15782128234958"}, {u"e^x", u"53.1441"},
        {u"n!", u"24"}, {u"Dec-Hex", u"4"},  {u"Dec-Oct", u"4"},   {u"Hex-Dec", u"4"}, {u"Oct-Dec", u"4"},
    };
    for (const auto& [button, result] : results) {
        StandInForm form({.x = u"4", .y = u"2"});
        form.click(button);
        EXPECT_EQ(form.texts.result, result) << utf8(button);
    }
}

}  // namespace
