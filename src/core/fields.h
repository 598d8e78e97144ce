// The five text fields of the calculator's window: the only state it has.
#pragma once

#include <array>
#include <string_view>

namespace core {

enum class Field {
    X,                    // operand X, the control Text1
    Y,                    // operand Y, Text2
    Result,               // the result, Text3
    TrigonometryHeading,  // heading over the trigonometric buttons, Text4; no command uses it
    ConversionHeading,    // heading over the conversion buttons, Text5; no command uses it
};

inline constexpr std::array kAllFields{Field::X, Field::Y, Field::Result, Field::TrigonometryHeading, Field::ConversionHeading};

// The control name of a field: "Text1" … "Text5".
constexpr std::string_view fieldName(Field field) {
    constexpr std::array<std::string_view, 5> names{"Text1", "Text2", "Text3", "Text4", "Text5"};
    return names[static_cast<std::size_t>(field)];
}

}  // namespace core
