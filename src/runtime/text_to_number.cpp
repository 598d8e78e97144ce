#include "runtime/text_to_number.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "runtime/run_time_error.h"

namespace runtime {
namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u00A0' || c == u'\u202F';
}

// The text without blanks, as ASCII. Any other character outside ASCII cannot
// belong to a number, so it is refused here once and for all.
std::string withoutBlanks(std::u16string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (char16_t c : text) {
        if (isBlank(c)) continue;
        if (c > 0x7F) raise(ErrorNumber::TypeMismatch);
        ascii.push_back(static_cast<char>(c));
    }
    return ascii;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int radix) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    return value < radix ? value : -1;
}

// Collects the bits of an unsigned integer of any length, most significant
// first, and rounds it to the nearest double (ties to even).
class BinaryMagnitude {
public:
    void push(unsigned digit, int bits) {
        for (int i = bits - 1; i >= 0; --i) pushBit((digit >> i) & 1u);
    }

    double toDouble() const {
        if (collected_ == 0) return 0.0;
        // Keep the 53 leading bits; the rest decides the rounding.
        std::uint64_t top = head_;
        std::uint64_t exponent = dropped_;
        bool sticky = stickyDropped_;
        if (collected_ > 53) {
            const int extra = collected_ - 53;
            const std::uint64_t rest = top & ((std::uint64_t{1} << extra) - 1);
            const std::uint64_t half = std::uint64_t{1} << (extra - 1);
            top >>= extra;
            exponent += static_cast<std::uint64_t>(extra);
            const bool above = rest > half || (rest == half && sticky);
            const bool tie = rest == half && !sticky;
            if (above || (tie && (top & 1u))) ++top;
            sticky = false;
        }
        if (exponent > 1100) raise(ErrorNumber::Overflow);
        const double value = std::ldexp(static_cast<double>(top), static_cast<int>(exponent));
        if (!std::isfinite(value)) raise(ErrorNumber::Overflow);
        return value;
    }

private:
    void pushBit(unsigned bit) {
        if (collected_ == 0 && bit == 0) return;  // leading zero
        if (collected_ < 64) {
            head_ = (head_ << 1) | bit;
            ++collected_;
        } else {
            // Beyond 64 bits only the count matters, and whether any was set.
            stickyDropped_ = stickyDropped_ || bit != 0;
            if (dropped_ < std::numeric_limits<std::uint64_t>::max()) ++dropped_;
        }
    }

    std::uint64_t head_ = 0;
    int collected_ = 0;
    std::uint64_t dropped_ = 0;
    bool stickyDropped_ = false;
};

double applySign(bool negative, double magnitude) { return negative ? -magnitude : magnitude; }

// After "&H" or "&O"/"&": an optional sign, unless one stood before the
// prefix already ("-&H-1" is as wrong as "--1"), then the digits.
double readPrefixed(std::string_view s, int radix, bool signBeforePrefix, bool negative) {
    bool hasSign = signBeforePrefix;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        if (signBeforePrefix) raise(ErrorNumber::TypeMismatch);
        hasSign = true;
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A bare prefix is 0, but a sign needs digits to apply to ("&H-" is as wrong as "-").
    if (s.empty() && hasSign) raise(ErrorNumber::TypeMismatch);
    const int bitsPerDigit = radix == 16 ? 4 : 3;
    BinaryMagnitude magnitude;
    for (char c : s) {
        const int digit = digitValue(c, radix);
        if (digit < 0) raise(ErrorNumber::TypeMismatch);
        magnitude.push(static_cast<unsigned>(digit), bitsPerDigit);
    }
    const double value = magnitude.toDouble();
    return value == 0.0 ? 0.0 : applySign(negative, value);
}

// Saturating arithmetic for the decimal exponent, so that "1e99999999999999999999"
// is just "very large" rather than a wrapped integer.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000LL;

std::int64_t saturate(std::int64_t value) {
    if (value > kExponentLimit) return kExponentLimit;
    if (value < -kExponentLimit) return -kExponentLimit;
    return value;
}

double readDecimal(std::string_view s, bool negative) {
    std::size_t i = 0;
    const std::size_t intBegin = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    const std::string_view intDigits = s.substr(intBegin, i - intBegin);
    std::string_view fracDigits;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        const std::size_t fracBegin = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        fracDigits = s.substr(fracBegin, i - fracBegin);
    }
    if (intDigits.empty() && fracDigits.empty()) raise(ErrorNumber::TypeMismatch);

    std::int64_t exponent = 0;
    bool exponentNegative = false;
    std::string_view exponentDigits;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            exponentNegative = s[i] == '-';
            ++i;
        }
        const std::size_t expBegin = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        exponentDigits = s.substr(expBegin, i - expBegin);
        if (exponentDigits.empty()) raise(ErrorNumber::TypeMismatch);
        for (char c : exponentDigits) exponent = saturate(exponent * 10 + (c - '0'));
        if (exponentNegative) exponent = -exponent;
    }
    if (i != s.size()) raise(ErrorNumber::TypeMismatch);

    // Where the first significant digit stands, as a power of ten: tells an
    // overflow from an underflow when the number does not fit a double.
    std::size_t leadingIntZeros = 0;
    while (leadingIntZeros < intDigits.size() && intDigits[leadingIntZeros] == '0') ++leadingIntZeros;
    std::int64_t magnitudeExponent = 0;
    if (leadingIntZeros < intDigits.size()) {
        magnitudeExponent = static_cast<std::int64_t>(intDigits.size() - leadingIntZeros) - 1;
    } else {
        std::size_t leadingFracZeros = 0;
        while (leadingFracZeros < fracDigits.size() && fracDigits[leadingFracZeros] == '0') ++leadingFracZeros;
        if (leadingFracZeros == fracDigits.size()) return 0.0;  // all digits are zero
        magnitudeExponent = -static_cast<std::int64_t>(leadingFracZeros) - 1;
    }
    magnitudeExponent = saturate(saturate(magnitudeExponent) + exponent);
    if (magnitudeExponent > 400) raise(ErrorNumber::Overflow);
    if (magnitudeExponent < -400) return 0.0;

    // A canonical spelling that std::from_chars reads the same under any locale.
    std::string canonical;
    canonical.reserve(intDigits.size() + fracDigits.size() + 24);
    canonical.append(intDigits.empty() ? std::string_view("0") : intDigits);
    canonical.push_back('.');
    canonical.append(fracDigits.empty() ? std::string_view("0") : fracDigits);
    if (!exponentDigits.empty()) {
        char buffer[24];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, exponent);
        (void)ec;  // an int64 always fits
        canonical.push_back('e');
        canonical.append(buffer, end);
    }

    double value = 0.0;
    const char* first = canonical.data();
    const char* last = first + canonical.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        if (magnitudeExponent > 0) raise(ErrorNumber::Overflow);
        return 0.0;
    }
    if (ec != std::errc() || end != last) raise(ErrorNumber::TypeMismatch);
    if (!std::isfinite(value)) raise(ErrorNumber::Overflow);
    return value == 0.0 ? 0.0 : applySign(negative, value);
}

}  // namespace

double R8FromText(std::u16string_view text) {
    const std::string s = withoutBlanks(text);
    std::string_view rest(s);
    if (rest.empty()) return 0.0;

    bool negative = false;
    const bool hasSign = rest.front() == '+' || rest.front() == '-';
    if (hasSign) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (!rest.empty() && rest.front() == '&') {
        rest.remove_prefix(1);
        if (!rest.empty() && (rest.front() == 'H' || rest.front() == 'h')) {
            return readPrefixed(rest.substr(1), 16, hasSign, negative);
        }
        // "&0", the prefix that "Oct-Dec" puts in front, counts as "&O", so
        // that "&0-17" (what "Dec-Oct" wrote for -15, prefixed) reads back.
        if (!rest.empty() && (rest.front() == 'O' || rest.front() == 'o' || rest.front() == '0')) {
            return readPrefixed(rest.substr(1), 8, hasSign, negative);
        }
        return readPrefixed(rest, 8, hasSign, negative);
    }
    return readDecimal(rest, negative);
}

}  // namespace runtime
