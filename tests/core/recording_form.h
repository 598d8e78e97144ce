// A stand-in for the window: holds the five texts, answers message boxes from
// a script, and logs every service call in order.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/command_table.h"
#include "core/form_surface.h"

namespace testing_support {

// Thrown by endProgram, which must not return to the command, and caught in click.
struct ProgramEnded {};

// Owns copies of the texts, since showMessage receives views that may not outlive the call. A
// missing title stays distinct from an empty one.
struct MessageCall {
    std::u16string prompt;
    core::MessageStyle style;
    std::optional<std::u16string> title;
    friend bool operator==(const MessageCall&, const MessageCall&) = default;
};

class RecordingForm : public core::FormSurface {
public:
    enum class Kind { Read, Replace, Message, End };
    struct Event {
        Kind kind;
        // Carries meaning for Read and Replace only; Message and End entries put X here as a
        // filler.
        core::Field field = core::Field::X;
        std::u16string text;  // written text, or the message prompt
    };

    // The headings are set through text(), so the log starts empty; the other three fields start
    // as empty texts.
    RecordingForm() {
        text(core::Field::TrigonometryHeading) = u"тригонометрические функции";
        text(core::Field::ConversionHeading) = u"перевод чисел";
    }

    // Direct access for tests, bypassing the log. The enumerator's value is the index, unchecked,
    // so it must stay below 5.
    std::u16string& text(core::Field field) { return texts_[static_cast<std::size_t>(field)]; }
    const std::array<std::u16string, 5>& texts() const { return texts_; }

    // Answers are used up in the order queued, one per message box.
    void answerNextWith(core::MessageAnswer answer) { answers_.push_back(answer); }

    std::u16string readText(core::Field field) override {
        events.push_back({Kind::Read, field, {}});
        return text(field);
    }
    void replaceText(core::Field field, std::u16string_view newText) override {
        events.push_back({Kind::Replace, field, std::u16string(newText)});
        text(field) = newText;
    }
    core::MessageAnswer showMessage(std::u16string_view prompt, core::MessageStyle style,
                                    std::optional<std::u16string_view> title) override {
        events.push_back({Kind::Message, core::Field::X, std::u16string(prompt)});
        // The event keeps the box's place among reads and writes; this second record keeps the
        // style and title that the event lacks.
        messages.push_back({std::u16string(prompt), style,
                            title ? std::optional<std::u16string>(std::u16string(*title)) : std::nullopt});
        // With no scripted answer left, the box acts as if OK was chosen.
        if (answers_.empty()) return core::kAnswerOk;
        const core::MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    [[noreturn]] void endProgram() override {
        events.push_back({Kind::End, core::Field::X, {}});
        throw ProgramEnded{};
    }

    // Runs a button's command; true if the command ended the program.
    bool click(std::string_view button) {
        const core::CommandRow* row = core::findCommand(button);
        // An unknown caption throws before any command runs, so a misspelt button cannot pass for
        // a command that did nothing.
        if (row == nullptr) throw std::invalid_argument(std::string(button));
        try {
            row->run(*this);
        } catch (const ProgramEnded&) {
            return true;
        }
        return false;
    }

    // The fields read, in order.
    std::vector<core::Field> reads() const {
        std::vector<core::Field> fields;
        for (const Event& event : events) {
            if (event.kind == Kind::Read) fields.push_back(event.field);
        }
        return fields;
    }
    // Fields replaced, in order, with repeats kept, so a field written twice appears twice.
    std::vector<core::Field> writes() const {
        std::vector<core::Field> fields;
        for (const Event& event : events) {
            if (event.kind == Kind::Replace) fields.push_back(event.field);
        }
        return fields;
    }

    // Grows over the form's whole life; click does not clear it, so reads() and writes() span all
    // clicks so far.
    std::vector<Event> events;
    std::vector<MessageCall> messages;

private:
    std::array<std::u16string, 5> texts_;
    std::deque<core::MessageAnswer> answers_;
};

}  // namespace testing_support
