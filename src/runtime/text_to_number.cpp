#include "runtime/text_to_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "runtime/run_time_error.h"

// One walk through the text, blanks skipped at every step: sign, prefix,
// digits, separator, exponent. A decimal whose digits fit a machine integer is
// computed at once; any other goes to std::from_chars, spelt canonically.
// Hexadecimal and octal digits go to an exact binary reader.
namespace runtime {
namespace {

// A double's rounding is settled by its first 768 significant decimal digits;
// of any later ones only whether one is not zero counts.
constexpr std::int64_t kKeptDigits = 800;
// 19 decimal digits always fit 64 bits (10^19 < 2^64).
constexpr std::int64_t kMachineDigits = 19;
// Integers up to 2^53 are exact doubles, ...
constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
// ... and so are the powers of ten up to 10^22: their product or quotient is
// then correctly rounded, as one operation is.
constexpr int kExactPowersOfTen = 22;
// A number whose first digit stands at 10^309 or higher is beyond the largest
// double (1.8 * 10^308) ...
constexpr std::int64_t kOverflowExponent = 309;
// ... and one whose first digit stands below 10^-324 is less than half the
// smallest double (4.9 * 10^-324), so it reads as 0.
constexpr std::int64_t kUnderflowExponent = -324;
// Exponents saturate here: far beyond both limits, whatever the text's length,
// and far from the end of 64 bits, so "1e99999999999999999999" does not wrap.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000;
// An integer of more bits than this is at least 2^1024, beyond the largest double.
constexpr std::int64_t kMaxBinaryDigits = 1024;

constexpr double kPowersOfTen[kExactPowersOfTen + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

bool isBlank(char16_t c) {
    // Printable ASCII, the bulk of a number, takes one well-predicted test.
    if (static_cast<unsigned>(c) - 0x21u < 0x5Eu) return false;
    // The rest without branches: the blanks of a long text come in any order,
    // and a mispredicted branch per character costs more than the test itself.
    constexpr std::uint64_t kAsciiBlanks = (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\n');
    const unsigned u = c;
    const std::uint64_t ascii = (kAsciiBlanks >> (u & 63u)) & static_cast<std::uint64_t>(u <= 0x20u);
    const std::uint64_t other = static_cast<std::uint64_t>(u == 0xA0u) | static_cast<std::uint64_t>(u == 0x202Fu);
    return (ascii | other) != 0;
}

[[noreturn]] void notANumber() { raise(ErrorNumber::TypeMismatch); }

// 0 - 0 is +0: the result is never a negative zero.
double withSign(bool negative, double magnitude) { return negative ? 0.0 - magnitude : magnitude; }

// The first unit from p on that is not a blank, or end.
const char16_t* skipBlanks(const char16_t* p, const char16_t* end) {
    while (p != end && isBlank(*p)) ++p;
    return p;
}

bool isSign(char16_t c) { return c == u'+' || c == u'-'; }
bool isPoint(char16_t c) { return c == u'.' || c == u','; }

// ---------------------------------------------------------------------------
// Hexadecimal and octal.

// The value of each ASCII unit as a hexadecimal digit, or 16 for none.
constexpr auto kDigitValues = [] {
    std::array<std::uint8_t, 128> values{};
    for (int c = 0; c < 128; ++c) {
        values[c] = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 16;
    }
    return values;
}();

unsigned digitValue(char16_t c) { return c < 128 ? kDigitValues[c] : 16u; }

// The digits after a full head (see readBinaryDigits) to the text's end: of
// them only how many there are and whether one is not zero counts.
template <int kBitsPerDigit>
double readDigitsBeyondHead(const char16_t* p, const char16_t* end, std::uint64_t head) {
    std::int64_t droppedDigits = 0;
    bool sticky = false;  // whether a dropped digit is not zero
    for (; p != end; ++p) {
        const unsigned digit = digitValue(*p);
        if (digit < (1u << kBitsPerDigit)) {
            sticky = sticky || digit != 0;
            ++droppedDigits;
        } else if (!isBlank(*p)) {
            notANumber();
        }
    }
    if (std::bit_width(head) + droppedDigits * kBitsPerDigit > kMaxBinaryDigits) raise(ErrorNumber::Overflow);
    // Below the head's 61 or more bits, one set bit stands for all the dropped
    // ones in the rounding to 53; the scaling by a power of two is exact.
    const double value = std::ldexp(static_cast<double>(head | sticky), static_cast<int>(droppedDigits * kBitsPerDigit));
    if (!std::isfinite(value)) raise(ErrorNumber::Overflow);
    return value;
}

// The digits after the prefix and its sign, of kBitsPerDigit bits each (4 for
// hexadecimal, 3 for octal), as an unsigned integer of any length rounded to the
// nearest double (ties to even).
template <int kBitsPerDigit>
double readBinaryDigits(const char16_t* p, const char16_t* end, bool needsDigit, bool negative) {
    // The head takes digits while it has room for one more. Once full, it holds
    // 61 bits or more: enough for 53 and the rounding.
    constexpr std::uint64_t kFullHead = std::uint64_t{1} << (64 - kBitsPerDigit);
    std::uint64_t head = 0;
    bool anyDigit = false;
    for (; p != end; ++p) {
        const unsigned digit = digitValue(*p);
        if (digit < (1u << kBitsPerDigit)) {
            if (head >= kFullHead) return withSign(negative, readDigitsBeyondHead<kBitsPerDigit>(p, end, head));
            head = (head << kBitsPerDigit) | digit;
            anyDigit = true;
        } else if (!isBlank(*p)) {
            notANumber();
        }
    }
    if (!anyDigit && needsDigit) notANumber();
    return withSign(negative, static_cast<double>(head));  // rounded to nearest even by the conversion
}

// After "&" (p is past it, end is the text's end): the letter of the radix, a
// sign unless one stood before the "&" ("-&H-1" is as wrong as "--1"), then the digits.
// Both roads stay out of numberFromText, so that neither pays for the other's
// registers on the way in and out.
[[gnu::noinline]] double readPrefixed(const char16_t* p, const char16_t* end, bool signBefore, bool negative) {
    bool hexadecimal = false;
    p = skipBlanks(p, end);
    if (p != end) {
        if (*p == u'H' || *p == u'h') {
            hexadecimal = true;
            ++p;
        } else if (*p == u'O' || *p == u'o') {
            ++p;
        } else if (*p == u'0') {
            // "&0", the prefix that "Oct-Dec" puts in front, may carry a sign like
            // "&O", so that "&0-17" (what "Dec-Oct" wrote for -15, prefixed) reads
            // back. Anywhere else the 0 is just a leading digit: "-&0" is 0.
            const char16_t* const after = skipBlanks(p + 1, end);
            if (after != end && isSign(*after)) p = after;
        }
    }
    p = skipBlanks(p, end);
    bool signAfter = false;
    if (p != end && isSign(*p)) {
        if (signBefore) notANumber();
        signAfter = true;
        negative = *p++ == u'-';
    }
    // A bare prefix is 0, but a sign needs digits to apply to ("&H-" is as wrong as "-").
    const bool needsDigit = signBefore || signAfter;
    return hexadecimal ? readBinaryDigits<4>(p, end, needsDigit, negative)
                       : readBinaryDigits<3>(p, end, needsDigit, negative);
}

// ---------------------------------------------------------------------------
// Decimal.

// The magnitude of `count` significant digits, kept[1] to kept[kept digits]
// (kept[0] is left free), whose first stands at 10^leadingExponent, by
// std::from_chars. It is spelt "d.ddd" + "e" + the exponent: the same under any
// locale, and short however long the text.
double fromChars(char* kept, std::int64_t count, bool nonZeroBeyondKept, std::int64_t leadingExponent) {
    kept[0] = kept[1];
    kept[1] = '.';
    char* out = kept + std::min(count, kKeptDigits) + 1;
    if (nonZeroBeyondKept) *out++ = '1';
    *out++ = 'e';
    out = std::to_chars(out, out + 8, leadingExponent).ptr;  // four characters at most
    double value = 0.0;
    const auto [last, ec] = std::from_chars(kept, out, value);
    if (ec == std::errc::result_out_of_range) {
        if (leadingExponent > 0) raise(ErrorNumber::Overflow);
        return 0.0;
    }
    return value;
}

// From the mantissa's first unit (p) to the text's end.
[[gnu::noinline]] double readDecimal(const char16_t* p, const char16_t* end, bool negative) {
    // The mantissa. Its significant digits start at the first that is not zero.
    bool anyDigit = false;
    bool afterPoint = false;
    std::int64_t zerosAfterPoint = 0;  // zeros after the separator before the first significant digit
    for (; p != end; ++p) {
        const char16_t c = *p;
        if (static_cast<unsigned>(c) - '1' < 9) break;  // the first significant digit, most often the first unit
        if (c == u'0') {
            anyDigit = true;
            zerosAfterPoint += afterPoint;
        } else if (isPoint(c) && !afterPoint) {
            afterPoint = true;
        } else if (!isBlank(c)) {
            break;
        }
    }
    std::int64_t count = 0;          // significant digits
    std::int64_t beforePoint = 0;    // of which before the separator, once it is met
    std::uint64_t machineValue = 0;  // the first kMachineDigits of them as an integer
    bool nonZeroBeyondKept = false;  // whether a digit after the first kKeptDigits is not zero
    char kept[kKeptDigits + 16];     // the first kKeptDigits from kept[1] on
    for (; p != end; ++p) {
        const char16_t c = *p;
        const unsigned d = static_cast<unsigned>(c) - '0';
        if (d < 10) {
            if (count < kMachineDigits) {
                machineValue = machineValue * 10 + d;
                kept[count + 1] = static_cast<char>(c);
            } else if (count < kKeptDigits) {
                kept[count + 1] = static_cast<char>(c);
            } else {
                nonZeroBeyondKept = nonZeroBeyondKept || d != 0;
            }
            ++count;
        } else if (isPoint(c) && !afterPoint) {
            afterPoint = true;
            beforePoint = count;
        } else if (!isBlank(c)) {
            break;
        }
    }
    if (!afterPoint) beforePoint = count;
    if (count == 0 && !anyDigit) notANumber();

    // The exponent, saturated.
    std::int64_t exponent = 0;
    if (p != end && (*p == u'E' || *p == u'e')) {
        p = skipBlanks(p + 1, end);
        bool exponentNegative = false;
        if (p != end && isSign(*p)) exponentNegative = *p++ == u'-';
        bool anyExponentDigit = false;
        for (; p != end; ++p) {
            const unsigned d = static_cast<unsigned>(*p) - '0';
            if (d < 10) {
                exponent = std::min(exponent * 10 + d, kExponentLimit);
                anyExponentDigit = true;
            } else if (!isBlank(*p)) {
                break;
            }
        }
        if (!anyExponentDigit) notANumber();
        if (exponentNegative) exponent = -exponent;
    }
    if (p != end) notANumber();

    if (count == 0) return 0.0;  // all digits are zero
    // Where the first significant digit stands, as a power of ten, and the last.
    const std::int64_t leadingExponent = (beforePoint > 0 ? beforePoint - 1 : -zerosAfterPoint - 1) + exponent;
    const std::int64_t power = leadingExponent - (count - 1);
    if (count <= kMachineDigits && machineValue <= kExactMantissa && power >= -kExactPowersOfTen &&
        power <= kExactPowersOfTen) {
        const double mantissa = static_cast<double>(machineValue);
        return withSign(negative, power >= 0 ? mantissa * kPowersOfTen[power] : mantissa / kPowersOfTen[-power]);
    }
    if (leadingExponent >= kOverflowExponent) raise(ErrorNumber::Overflow);
    if (leadingExponent < kUnderflowExponent) return 0.0;
    return withSign(negative, fromChars(kept, count, nonZeroBeyondKept, leadingExponent));
}

}  // namespace

double numberFromText(std::u16string_view text) {
    const char16_t* const end = text.data() + text.size();
    const char16_t* p = skipBlanks(text.data(), end);
    if (p == end) return 0.0;
    bool negative = false;
    const bool signBefore = isSign(*p);
    if (signBefore) {
        negative = *p == u'-';
        p = skipBlanks(p + 1, end);
    }
    if (p != end && *p == u'&') return readPrefixed(p + 1, end, signBefore, negative);
    return readDecimal(p, end, negative);
}

}  // namespace runtime
