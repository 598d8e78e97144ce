// The seventeen commands of the calculator's buttons: the caption each button
// shows, what a screen reader says of it, what kind of command it is and what
// it runs. Where each button stands and how it looks is the window's control
// table, whose button rows point here by CommandId.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/form_surface.h"

namespace core {

// A button's Click handler: works on the given window only, keeps nothing.
using Command = void (*)(FormSurface& form);

// The commands by what they do, in the order of CommandTable.
enum class CommandId : std::uint8_t {
    AddXY, SubtractXY, MultiplyXY, DivideXY, ReciprocalX, SquareRootX, SineX, CosineX, TangentX, PowerOfX,
    FactorialX, DecimalToHex, DecimalToOct, HexToDecimal, OctToDecimal, ClearFields, SayGoodbye,
};
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(CommandId::SayGoodbye) + 1;

enum class CommandKind {
    Computing,  // reads X (and Y) and writes a result, or shows why it cannot
    Clear,      // empties X, Y and the result
    Leave,      // asks whether the user leaves, and ends the program
};

struct CommandRow {
    CommandId id;
    std::u16string_view caption;  // exactly as the button shows it
    // Its accessible name: the caption as words, so that a screen reader says
    // "Квадратный корень" where the button shows "sqr".
    std::u16string_view spokenName;
    // What it computes, in words: its accessible description and its tooltip.
    // Both are read aloud: words and commas, no colon, quotes or brackets,
    // which a screen reader reads out as words.
    std::u16string_view description;
    CommandKind kind;
    Command run;
};

// One row for each CommandId, at its index.
extern const std::array<CommandRow, kCommandCount> CommandTable;

inline const CommandRow& commandRow(CommandId id) { return CommandTable[static_cast<std::size_t>(id)]; }

}  // namespace core
