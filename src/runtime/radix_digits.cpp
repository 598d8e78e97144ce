#include "runtime/radix_digits.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/run_time_error.h"
#include "runtime/variant_arithmetic.h"

namespace runtime {
namespace {

// A whole double is mantissa * 2^shift with a 53-bit mantissa; its bit k is
// the mantissa's bit k - shift. Digits are read off the bits in groups.
struct WholeNumber {
    std::uint64_t mantissa = 0;
    int shift = 0;

    unsigned bit(long k) const {
        const long m = k - shift;
        return m >= 0 && m < 64 ? static_cast<unsigned>((mantissa >> m) & 1u) : 0u;
    }
    long bitLength() const { return mantissa == 0 ? 0 : std::bit_width(mantissa) + shift; }
};

WholeNumber wholeMagnitude(double rounded) {
    WholeNumber number;
    const double magnitude = std::fabs(rounded);
    if (magnitude < 0x1p63) {
        number.mantissa = static_cast<std::uint64_t>(magnitude);
        return number;
    }
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
    number.mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    number.shift = exponent - 53;
    return number;
}

Variant digitsOf(const Variant& value, int bitsPerDigit) {
    const double x = numericValue(value);
    if (std::isnan(x)) raise(ErrorNumber::InvalidArgument);
    if (std::isinf(x)) raise(ErrorNumber::Overflow);
    const double rounded = std::nearbyint(x);  // ties to even in the default rounding mode
    const WholeNumber number = wholeMagnitude(rounded);
    if (number.mantissa == 0) return Variant::text(u"0");

    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    const long digitCount = (number.bitLength() + bitsPerDigit - 1) / bitsPerDigit;
    std::u16string text;
    text.reserve(static_cast<std::size_t>(digitCount) + 1);
    if (rounded < 0) text.push_back(u'-');
    for (long d = digitCount - 1; d >= 0; --d) {
        unsigned digit = 0;
        for (int j = bitsPerDigit - 1; j >= 0; --j) digit = (digit << 1) | number.bit(d * bitsPerDigit + j);
        text.push_back(kDigits[digit]);
    }
    return Variant::text(std::move(text));
}

}  // namespace

Variant hexDigits(const Variant& value) { return digitsOf(value, 4); }
Variant octalDigits(const Variant& value) { return digitsOf(value, 3); }

}  // namespace runtime
