#include "runtime/radix_digits.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/run_time_error.h"
#include "runtime/variant_arithmetic.h"

namespace runtime {
namespace {

// Below 2^52 a double may have a fraction. Added to 2^52 it is rounded to a
// whole number (to nearest, halves to even, in the default rounding mode),
// which the sum's low 52 bits then hold. From 2^52 on every double is whole.
constexpr double kFractionsEnd = 0x1p52;
// Whole doubles below 2^64 convert to a 64-bit integer as they are.
constexpr double kMachineIntegersEnd = 0x1p64;

// A whole number as the digits of `top` followed by `zeros` zero digits.
struct WholeNumber {
    std::uint64_t top = 0;
    int zeros = 0;
};

// A magnitude rounded to a whole number. From 2^64 on it is a 53-bit mantissa
// times 2^shift, shift 12 or more: shifted by what is left of shift after whole
// digits, the mantissa gives the leading digits, and as many zero digits follow
// as whole digits fit in shift.
template <int bitsPerDigit>
WholeNumber wholeNumber(double magnitude) {
    if (magnitude < kFractionsEnd) {
        return {std::bit_cast<std::uint64_t>(magnitude + kFractionsEnd) - std::bit_cast<std::uint64_t>(kFractionsEnd), 0};
    }
    if (magnitude < kMachineIntegersEnd) return {static_cast<std::uint64_t>(magnitude), 0};
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;
    return {mantissa << (shift % bitsPerDigit), shift / bitsPerDigit};  // 53 + 3 bits at most
}

// The digits of a whole number, made straight into the string they convert
// to, which Variant::text then holds without a copy.
template <int bitsPerDigit>
struct DigitsText {
    WholeNumber number;
    bool negative = false;

    operator std::u16string() const {
        static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
        constexpr unsigned kMask = (1u << bitsPerDigit) - 1;
        const int sign = negative ? 1 : 0;
        const int topDigits = (std::bit_width(number.top) + bitsPerDigit - 1) / bitsPerDigit;
        std::u16string text(static_cast<std::size_t>(sign + topDigits + number.zeros), u'0');
        if (negative) text[0] = u'-';
        char16_t* out = text.data() + sign + topDigits;
        for (std::uint64_t rest = number.top; rest != 0; rest >>= bitsPerDigit) *--out = kDigits[rest & kMask];
        return text;
    }
};

template <int bitsPerDigit>
Variant digitsOf(const Variant& value) {
    // A double, what "Dec-Hex" and "Dec-Oct" pass, without the call.
    const double x = value.tag() == VarTag::Double ? value.asDouble() : numericValue(value);
    if (std::isnan(x)) raise(ErrorNumber::InvalidArgument);
    if (std::isinf(x)) raise(ErrorNumber::Overflow);
    const WholeNumber number = wholeNumber<bitsPerDigit>(std::fabs(x));
    if (number.top == 0) return Variant::text(u"0");
    return Variant::text(DigitsText<bitsPerDigit>{number, x < 0});
}

}  // namespace

Variant hexDigits(const Variant& value) { return digitsOf<4>(value); }
Variant octalDigits(const Variant& value) { return digitsOf<3>(value); }

}  // namespace runtime
