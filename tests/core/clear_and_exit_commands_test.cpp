#include <gtest/gtest.h>

#include "support/stand_in_form.h"

namespace {

using testing_support::FieldTexts;
using testing_support::MessageCall;
using testing_support::StandInForm;

const MessageCall kLeave{u"Вы покидаете меня?:-(", 36, u"Выход"};
const MessageCall kFarewell{u"До скорой встречи!", 0, std::nullopt};

TEST(Clear, EmptiesXYAndTheResultInOrder) {
    // Doubles as the expected end state: X, Y and the result stay empty, while the filled headings
    // would reveal a clear that went too far.
    const FieldTexts headings{.trigonometryHeading = u"тригонометрические функции", .conversionHeading = u"перевод чисел"};
    // The second pass starts with the three fields empty and still expects three writes, so
    // skipping an empty field fails.
    for (bool alreadyEmpty : {false, true}) {
        FieldTexts texts = headings;
        if (!alreadyEmpty) {
            texts.x = u"12";
            texts.y = u"3";
            texts.result = u"15";
        }
        StandInForm form(texts);
        EXPECT_FALSE(form.click(u"очистить"));
        EXPECT_TRUE(form.reads().empty());
        EXPECT_EQ(form.writes(), (std::vector{core::Field::X, core::Field::Y, core::Field::Result}));
        EXPECT_EQ(form.texts, headings);
    }
}

TEST(Exit, AsksThenSaysFarewellOnYesAndEndsOnEitherAnswer) {
    struct Path {
        core::MessageAnswer answer;
        std::vector<MessageCall> boxes;
    };
    const Path paths[] = {
        {6, {kLeave, kFarewell}},
        {7, {kLeave}},
        {1, {kLeave}},  // anything but Yes counts as No
        {0, {kLeave}},
    };
    for (const Path& path : paths) {
        StandInForm form({.x = u"1"});
        const FieldTexts before = form.texts;
        // Set before the click, because the question is asked and answered inside it.
        form.answerNextWith(path.answer);
        EXPECT_TRUE(form.click(u"До свидания!")) << path.answer;
        EXPECT_EQ(form.messages(), path.boxes) << path.answer;
        EXPECT_EQ(form.events().back().kind, StandInForm::Kind::End);  // nothing follows the end
        EXPECT_THROW(form.readText(core::Field::X), testing_support::CalledAfterEnd);  // the stand-in refuses any call after it
        // Also holds the refused read above to leave no record.
        EXPECT_TRUE(form.reads().empty());
        EXPECT_EQ(form.texts, before);
    }
}

}  // namespace
