// How numbers are written as text: the choices a window makes for its user.
#pragma once

namespace runtime {

// The decimal separator of written numbers. Only the two that numberFromText
// reads, so that every result text reads back whatever the window chose.
enum class DecimalSeparator : char16_t { Point = u'.', Comma = u',' };

struct NumberFormat {
    DecimalSeparator decimalSeparator = DecimalSeparator::Point;
};

inline constexpr NumberFormat kPointFormat{DecimalSeparator::Point};
inline constexpr NumberFormat kCommaFormat{DecimalSeparator::Comma};

}  // namespace runtime
