/*
 * Runs a command row against five in-memory texts and records what it did. run clears the end flag
 * and hands the form to the row, whose calls come back through readText, replaceText, showMessage
 * and endProgram; these refuse once the flag is set. Log, readings and unused answers carry over
 * from one run to the next.
 */
#include "support/stand_in_form.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "support/utf8.h"

namespace testing_support {
namespace {

// In the order of core::Field.
constexpr std::array kMembers{&FieldTexts::x, &FieldTexts::y, &FieldTexts::result, &FieldTexts::trigonometryHeading,
                              &FieldTexts::conversionHeading};

std::optional<std::u16string> copy(std::optional<std::u16string_view> text) {
    return text ? std::optional<std::u16string>(*text) : std::nullopt;
}

}  // namespace

// The field's number is the index and is not range-checked, so a new core::Field needs its member
// at the same position in kMembers.
std::u16string& FieldTexts::operator[](core::Field field) { return this->*kMembers[static_cast<std::size_t>(field)]; }

const std::u16string& FieldTexts::operator[](core::Field field) const {
    return this->*kMembers[static_cast<std::size_t>(field)];
}

MessageCall callOf(const core::MessageBoxText& box) { return {std::u16string(box.prompt), box.style, copy(box.title)}; }

const core::CommandRow& commandCaptioned(std::u16string_view caption) {
    for (const core::CommandRow& row : core::CommandTable) {
        if (row.caption == caption) return row;
    }
    throw std::invalid_argument("no button is captioned \"" + utf8(caption) + "\"");
}

std::vector<const core::CommandRow*> commandsOfKind(std::initializer_list<core::CommandKind> kinds) {
    std::vector<const core::CommandRow*> rows;
    for (const core::CommandRow& row : core::CommandTable) {
        if (std::find(kinds.begin(), kinds.end(), row.kind) != kinds.end()) rows.push_back(&row);
    }
    return rows;
}

std::u16string StandInForm::readText(core::Field field) {
    refuseAfterEnd();
    // Checked before counting: with a limit of 3 the fourth reading throws, unlogged, and
    // readings() stays 3.
    if (mostReadings_ && readings_ == *mostReadings_) throw TooManyReadings{};
    ++readings_;
    note(Kind::Read, field);
    return texts[field];
}

void StandInForm::replaceText(core::Field field, std::u16string_view text) {
    refuseAfterEnd();
    note(Kind::Replace, field);
    texts[field].assign(text);
}

core::MessageAnswer StandInForm::showMessage(std::u16string_view prompt, core::MessageStyle style,
                                             std::optional<std::u16string_view> title) {
    refuseAfterEnd();
    if (log_ == Log::Calls) {
        note(Kind::Message);
        messages_.push_back({std::u16string(prompt), style, copy(title)});
    }
    if (answers_.empty()) return core::kAnswerOk;
    // Copied out first, because pop_front destroys the element that front refers to.
    const core::MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void StandInForm::endProgram() {
    refuseAfterEnd();
    note(Kind::End);
    ended_ = true;
}

bool StandInForm::run(const core::CommandRow& row) {
    // Cleared here, not after the run, so a form whose last command ended the program can be used
    // again.
    ended_ = false;
    row.run(*this);
    return ended_;
}

std::vector<core::Field> StandInForm::fieldsOf(Kind kind) const {
    std::vector<core::Field> fields;
    for (const Event& event : events_) {
        // Message and End events carry X as a filler, so the kind must decide, not the field.
        if (event.kind == kind) fields.push_back(event.field);
    }
    return fields;
}

}  // namespace testing_support
