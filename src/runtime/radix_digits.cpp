#include "runtime/radix_digits.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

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

// A magnitude of 2^52 or more rounded to a whole number; NaN and the
// infinities are refused here. From 2^64 on it is a 53-bit mantissa times
// 2^shift, shift 12 or more: shifted by what is left of shift after whole
// digits, the mantissa gives the leading digits, and as many zero digits follow
// as whole digits fit in shift.
template <int bitsPerDigit>
[[gnu::noinline]] WholeNumber largeWholeNumber(double magnitude) {
    if (std::isnan(magnitude)) raise(ErrorNumber::InvalidArgument);
    if (std::isinf(magnitude)) raise(ErrorNumber::Overflow);
    if (magnitude < kMachineIntegersEnd) return {static_cast<std::uint64_t>(magnitude), 0};
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;
    return {mantissa << (shift % bitsPerDigit), shift / bitsPerDigit};  // 53 + 3 bits at most
}

// A magnitude rounded to a whole number (halves to even). NaN fails the first
// comparison as the large values do, so a small value pays for one test.
template <int bitsPerDigit>
WholeNumber wholeNumber(double magnitude) {
    if (magnitude < kFractionsEnd) {
        return {std::bit_cast<std::uint64_t>(magnitude + kFractionsEnd) - std::bit_cast<std::uint64_t>(kFractionsEnd), 0};
    }
    return largeWholeNumber<bitsPerDigit>(magnitude);
}

constexpr char16_t kDigits[] = u"0123456789ABCDEF";

// Every pair of digits, lower address first, so that two are written at once.
template <int bitsPerDigit>
constexpr auto kDigitPairs = [] {
    std::array<std::array<char16_t, 2>, std::size_t{1} << (2 * bitsPerDigit)> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = {kDigits[i >> bitsPerDigit], kDigits[i & ((1u << bitsPerDigit) - 1)]};
    return pairs;
}();

// A long text of zeros, made apart so that the short texts' road needs fewer
// registers kept across a call.
[[gnu::noinline]] std::u16string zeros(std::size_t length) { return std::u16string(length, u'0'); }

// The digits of a whole number, made straight into the string they convert
// to, which Variant::text then holds without a copy.
template <int bitsPerDigit>
struct DigitsText {
    WholeNumber number;
    bool negative = false;

    static constexpr unsigned kPairBits = 2 * bitsPerDigit;
    static constexpr auto& kPairs = kDigitPairs<bitsPerDigit>;

    operator std::u16string() const {
        const std::size_t sign = negative ? 1 : 0;
        const std::size_t topDigits = (std::bit_width(number.top) + bitsPerDigit - 1) / bitsPerDigit;
        const std::size_t length = sign + topDigits + static_cast<std::size_t>(number.zeros);
        // A short text is made from seven zeros, a copy of fixed size (and what
        // the string holds in its own buffer), then cut to its length once
        // written; a longer one is made at its length, trailing zeros in place.
        constexpr std::u16string_view kShort = u"0000000";
        std::u16string text = length <= kShort.size() ? std::u16string(kShort) : zeros(length);
        char16_t* const first = text.data();
        if (negative) first[0] = u'-';
        char16_t* out = first + sign + topDigits;
        std::uint64_t rest = number.top;
        for (; rest >> bitsPerDigit != 0; rest >>= kPairBits) {
            out -= 2;
            std::memcpy(out, kPairs[rest & ((1u << kPairBits) - 1)].data(), sizeof(char16_t) * 2);
        }
        if (rest != 0) *--out = kDigits[rest];
        if (length < kShort.size()) text.resize(length);  // only moves the terminator
        return text;
    }
};

template <int bitsPerDigit>
Variant digitsOf(const Variant& value) {
    // A double, what "Dec-Hex" and "Dec-Oct" pass, without the call.
    const double* const real = value.ifReal();
    const double x = real != nullptr ? *real : numericValue(value);
    const WholeNumber number = wholeNumber<bitsPerDigit>(std::fabs(x));
    if (number.top == 0) return Variant::text(u"0");
    return Variant::text(DigitsText<bitsPerDigit>{number, x < 0});
}

}  // namespace

Variant hexDigits(const Variant& value) { return digitsOf<4>(value); }
Variant octalDigits(const Variant& value) { return digitsOf<3>(value); }

}  // namespace runtime
