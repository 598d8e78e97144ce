// The one stand-in for the window that tests, fuzz targets and benchmarks run
// commands on. It holds the five texts, answers message boxes from a script
// (OK once the script runs out) and counts the readings; unless made without
// a log, it also logs every call in order, the boxes with what they showed.
// Results are written with the format it is given. A call after endProgram,
// in the same run, throws CalledAfterEnd.
#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_table.h"
#include "core/form_surface.h"
#include "core/messages.h"

namespace testing_support {

// The five texts of a window, one member a field.
struct FieldTexts {
    std::u16string x{}, y{}, result{}, trigonometryHeading{}, conversionHeading{};

    std::u16string& operator[](core::Field field);
    const std::u16string& operator[](core::Field field) const;
    friend bool operator==(const FieldTexts&, const FieldTexts&) = default;
};

// A message box as a command asked for it.
struct MessageCall {
    std::u16string prompt;
    core::MessageStyle style;
    std::optional<std::u16string> title;
    friend bool operator==(const MessageCall&, const MessageCall&) = default;
};

MessageCall callOf(const core::MessageBoxText& box);

// The row of the button with this caption ("X+Y", "очистить"); throws
// std::invalid_argument for a caption that no button has.
const core::CommandRow& commandCaptioned(std::u16string_view caption);

// The rows of the commands of these kinds, in the table's order: the computing
// ones for a benchmark, all but the one that leaves for a random run.
std::vector<const core::CommandRow*> commandsOfKind(std::initializer_list<core::CommandKind> kinds);

// What a call after endProgram throws (nothing of a command follows its
// end), and what the reading limit throws.
struct CalledAfterEnd {};
struct TooManyReadings {};

class StandInForm final : public core::FormSurface {
public:
    enum class Log { Calls, None };
    enum class Kind { Read, Replace, Message, End };
    struct Event {
        Kind kind;
        core::Field field;  // the field read or replaced; X for the others
    };

    // Log::None keeps only the texts and the count of readings: what a
    // benchmark can afford on every call.
    explicit StandInForm(FieldTexts texts = {}, Log log = Log::Calls) : texts(std::move(texts)), log_(log) {}

    FieldTexts texts;
    // How the commands are told to write their results; "." unless set.
    runtime::NumberFormat format{};

    // The next box is answered with this; boxes beyond the script, with OK.
    void answerNextWith(core::MessageAnswer answer) { answers_.push_back(answer); }
    // A reading beyond the most throws TooManyReadings: a command that does
    // not end is stopped there.
    void limitReadings(long most) { mostReadings_ = most; }

    std::u16string readText(core::Field field) override;
    void replaceText(core::Field field, std::u16string_view text) override;
    core::MessageAnswer showMessage(std::u16string_view prompt, core::MessageStyle style,
                                    std::optional<std::u16string_view> title) override;
    void endProgram() override;
    runtime::NumberFormat numberFormat() const override { return format; }

    // Runs the command; true if it ended the program. A run-time error goes
    // on to the caller, as does CalledAfterEnd.
    bool run(const core::CommandRow& row);
    bool click(std::u16string_view caption) { return run(commandCaptioned(caption)); }

    long readings() const { return readings_; }
    const std::vector<Event>& events() const { return events_; }
    const std::vector<MessageCall>& messages() const { return messages_; }
    // The fields read, and those replaced, in order.
    std::vector<core::Field> reads() const { return fieldsOf(Kind::Read); }
    std::vector<core::Field> writes() const { return fieldsOf(Kind::Replace); }

private:
    std::vector<core::Field> fieldsOf(Kind kind) const;
    void refuseAfterEnd() const {
        if (ended_) throw CalledAfterEnd{};
    }
    void note(Kind kind, core::Field field = core::Field::X) {
        if (log_ == Log::Calls) events_.push_back({kind, field});
    }

    Log log_;
    bool ended_ = false;  // the running command has called endProgram
    long readings_ = 0;
    std::optional<long> mostReadings_;
    std::deque<core::MessageAnswer> answers_;
    std::vector<Event> events_;
    std::vector<MessageCall> messages_;
};

}  // namespace testing_support
