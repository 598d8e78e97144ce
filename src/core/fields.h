// The five text fields of the calculator's window: the only state it has.
#pragma once

#include <array>
#include <string_view>

namespace core {

enum class Field {
    Text1,  // operand X
    Text2,  // operand Y
    Text3,  // result
    Text4,  // heading over the trigonometric buttons; no command uses it
    Text5,  // heading over the conversion buttons; no command uses it
};

inline constexpr std::array kAllFields{Field::Text1, Field::Text2, Field::Text3, Field::Text4, Field::Text5};

// The control name of a field: "Text1" … "Text5".
constexpr std::string_view fieldName(Field field) {
    constexpr std::array<std::string_view, 5> names{"Text1", "Text2", "Text3", "Text4", "Text5"};
    return names[static_cast<std::size_t>(field)];
}

}  // namespace core
