#include <gtest/gtest.h>

#include "recording_form.h"

namespace {

using core::Field;
using testing_support::MessageCall;
using testing_support::RecordingForm;

const MessageCall kLeave{u"Вы покидаете меня?:-(", 36, u"Выход"};
const MessageCall kFarewell{u"До скорой встречи!", 0, std::nullopt};

TEST(Clear, EmptiesXYAndTheResultInOrder) {
    for (bool alreadyEmpty : {false, true}) {
        RecordingForm form;
        if (!alreadyEmpty) {
            form.text(Field::X) = u"12";
            form.text(Field::Y) = u"3";
            form.text(Field::Result) = u"15";
        }
        EXPECT_FALSE(form.click("Command11"));
        EXPECT_TRUE(form.reads().empty());
        EXPECT_EQ(form.writes(), (std::vector<Field>{Field::X, Field::Y, Field::Result}));
        for (Field field : {Field::X, Field::Y, Field::Result}) EXPECT_EQ(form.text(field), u"");
        EXPECT_EQ(form.text(Field::TrigonometryHeading), u"тригонометрические функции");
        EXPECT_EQ(form.text(Field::ConversionHeading), u"перевод чисел");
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
        RecordingForm form;
        form.text(Field::X) = u"1";
        const auto before = form.texts();
        form.answerNextWith(path.answer);
        EXPECT_TRUE(form.click("Command1")) << path.answer;
        EXPECT_EQ(form.messages, path.boxes) << path.answer;
        EXPECT_EQ(form.events.back().kind, RecordingForm::Kind::End);
        EXPECT_TRUE(form.reads().empty());
        EXPECT_EQ(form.texts(), before);
    }
}

}  // namespace
