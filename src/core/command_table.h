// The seventeen buttons of the calculator: name, caption, what a screen reader
// says of each, and command.
#pragma once

#include <array>
#include <string_view>

#include "core/form_surface.h"

namespace core {

// A button's Click handler: works on the given window only, keeps nothing.
using Command = void (*)(FormSurface& form);

struct CommandRow {
    std::string_view button;      // control name, "Command1" … "Command17"
    std::u16string_view caption;  // exactly as the button shows it
    // Its accessible name: the caption as words, so that a screen reader says
    // "Квадратный корень" where the button shows "sqr".
    std::u16string_view spokenName;
    // What it computes, in words: its accessible description and its tooltip.
    std::u16string_view description;
    Command run;
};

// The fifteen computing commands first, then clear and exit.
extern const std::array<CommandRow, 17> CommandTable;

// The row of a button by its control name, or nullptr.
const CommandRow* findCommand(std::string_view button);

}  // namespace core
