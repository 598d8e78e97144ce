/*
 * Adds, multiplies and compares Variants of mixed tags. Arithmetic takes the wider of the
 * operands' widths, then works either in 64-bit integers, fitting the result to a tag afterwards,
 * or in doubles that must come out finite. Comparisons ignore widths and turn both sides into
 * doubles through numericValue, which also parses text.
 */
#include "runtime/variant_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/run_time_error.h"
#include "runtime/text_to_number.h"

namespace runtime {
namespace {

// The order in which numeric tags widen.
enum class Width { Int16, Int32, Real };

// Text counts as a double even when it spells a whole number: "2" plus Int16 3 gives the double 5.
// Empty counts as Int16, so it never widens the other operand.
Width widthOf(const Variant& value) {
    switch (value.tag()) {
        case VarTag::Empty:
        case VarTag::Int16: return Width::Int16;
        case VarTag::Int32: return Width::Int32;
        case VarTag::Real:
        case VarTag::Text: break;
    }
    return Width::Real;
}

std::int64_t integerValue(const Variant& value) {
    switch (value.tag()) {
        case VarTag::Int16: return value.asInt16();
        case VarTag::Int32: return value.asInt32();
        default: return 0;  // empty
    }
}

template <typename Int>
bool fits(std::int64_t value) {
    return value >= std::numeric_limits<Int>::min() && value <= std::numeric_limits<Int>::max();
}

// An exact integer result in the narrowest tag, starting at the operands' width.
Variant integerResult(std::int64_t value, Width width) {
    // Int16 300 * 300 = 90000 does not fit and becomes Int32; a small result of an Int32 operand
    // stays Int32.
    if (width == Width::Int16 && fits<std::int16_t>(value)) return Variant::int16(static_cast<std::int16_t>(value));
    if (fits<std::int32_t>(value)) return Variant::int32(static_cast<std::int32_t>(value));
    // A product of two Int32 values can reach 2^62, so beyond 2^53 this conversion may round.
    return Variant::real(static_cast<double>(value));
}

Variant realResult(double value) {
    if (!std::isfinite(value)) raise(ErrorNumber::Overflow);
    return Variant::real(value);
}

// The operation is called with two std::int64_t or two doubles, so it must accept both.
template <typename Operation>
Variant arithmetic(const Variant& left, const Variant& right, Operation operation) {
    // std::max relies on Width's enumerators standing from narrowest to widest.
    const Width width = std::max(widthOf(left), widthOf(right));
    if (width == Width::Real) return realResult(operation(numericValue(left), numericValue(right)));
    // Two 32-bit operands never overflow 64 bits under + or *.
    return integerResult(operation(integerValue(left), integerValue(right)), width);
}

}  // namespace

double numericValue(const Variant& value) {
    switch (value.tag()) {
        case VarTag::Empty: return 0.0;
        case VarTag::Int16: return value.asInt16();
        case VarTag::Int32: return value.asInt32();
        case VarTag::Real: return value.asReal();
        case VarTag::Text: break;
    }
    return numberFromText(value.asText());
}

Variant multiplyValues(const Variant& left, const Variant& right) {
    return arithmetic(left, right, [](auto a, auto b) { return a * b; });
}

Variant addValues(const Variant& left, const Variant& right) {
    return arithmetic(left, right, [](auto a, auto b) { return a + b; });
}

std::int16_t lessOrEqual(const Variant& left, const Variant& right) {
    return numericValue(left) <= numericValue(right) ? -1 : 0;
}

std::int16_t equalValues(const Variant& left, const Variant& right) {
    return numericValue(left) == numericValue(right) ? -1 : 0;
}

}  // namespace runtime
