#include "runtime/text_to_number.h"

#include <algorithm>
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

// Without branches: the blanks of a long text come in any order, and a
// mispredicted branch per character costs more than the test itself.
bool isBlank(char16_t c) {
    constexpr std::uint64_t kAsciiBlanks = (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\n');
    const unsigned u = c;
    const bool ascii = (u <= 0x20) & static_cast<bool>((kAsciiBlanks >> (u & 63u)) & 1u);
    return ascii | (u == 0xA0u) | (u == 0x202Fu);
}

// The text without blanks, as ASCII. Any other character outside ASCII cannot
// belong to a number, so it is refused here once and for all.
std::string withoutBlanks(std::u16string_view text) {
    std::string ascii(text.size(), '\0');
    char* out = ascii.data();
    bool outsideAscii = false;
    for (char16_t c : text) {
        // Printable ASCII, the bulk of a number, takes one well-predicted test;
        // blanks and the rest are sorted without branches, since the blanks of
        // a long text come in any order.
        if (static_cast<unsigned>(c) - 0x21u < 0x5Eu) {
            *out++ = static_cast<char>(c);
            continue;
        }
        const bool blank = isBlank(c);
        outsideAscii |= !blank & (c > 0x7F);
        *out = static_cast<char>(c);
        out += !blank;
    }
    if (outsideAscii) raise(ErrorNumber::TypeMismatch);
    ascii.resize(static_cast<std::size_t>(out - ascii.data()));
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
        if (collected_ == 0) {
            if (digit == 0) return;  // leading zero
            head_ = digit;
            collected_ = std::bit_width(digit);
            return;
        }
        if (collected_ + bits <= 64) {
            head_ = (head_ << bits) | digit;
            collected_ += bits;
            return;
        }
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
        const double value = exponent == 0 ? static_cast<double>(top)
                                           : std::ldexp(static_cast<double>(top), static_cast<int>(exponent));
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
    // Leading zeros of the integer part change nothing and need not be copied.
    const std::string_view significantInt = intDigits.substr(std::min(leadingIntZeros, intDigits.size()));
    // Short numbers, nearly all of them, are spelt on the stack.
    char small[96];
    std::string large;
    const std::size_t need = significantInt.size() + fracDigits.size() + 26;
    char* const begin = need <= sizeof small ? small : (large.resize(need), large.data());
    char* out = begin;
    auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    put(significantInt.empty() ? std::string_view("0") : significantInt);
    *out++ = '.';
    put(fracDigits.empty() ? std::string_view("0") : fracDigits);
    if (!exponentDigits.empty()) {
        *out++ = 'e';
        out = std::to_chars(out, begin + need, exponent).ptr;  // an int64 always fits
    }

    double value = 0.0;
    const char* first = begin;
    const char* last = out;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        if (magnitudeExponent > 0) raise(ErrorNumber::Overflow);
        return 0.0;
    }
    if (ec != std::errc() || end != last) raise(ErrorNumber::TypeMismatch);
    if (!std::isfinite(value)) raise(ErrorNumber::Overflow);
    return value == 0.0 ? 0.0 : applySign(negative, value);
}

// The common case, read at once: a short decimal without blanks or prefix,
// such as "12,5" or "-1.5e-7". Whatever else the text is, or whatever
// std::from_chars cannot read in full to a finite double, goes to the general
// reading, which gives the error or the edge case its due.
bool readPlainDecimal(std::u16string_view text, double& result) {
    char buffer[32];
    if (text.empty() || text.size() > sizeof buffer) return false;
    std::size_t i = 0;
    const bool negative = text[0] == u'-';
    if (negative || text[0] == u'+') i = 1;
    std::size_t n = 0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if (c == u',') {
            buffer[n++] = '.';
            continue;
        } else if (c == u'+' || c == u'-') {
            if (n == 0 || (buffer[n - 1] != 'e' && buffer[n - 1] != 'E')) return false;  // only an exponent's sign
        } else if (c != u'.' && c != u'e' && c != u'E') {
            return false;
        }
        buffer[n++] = static_cast<char>(c);
    }
    if (!digits) return false;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(buffer, buffer + n, value);
    if (ec != std::errc() || end != buffer + n || !std::isfinite(value)) return false;
    result = value == 0.0 ? 0.0 : applySign(negative, value);
    return true;
}

// The other common case: a short prefixed number without blanks, "&HFF",
// "&O17", "&0-17", whose digits fit 60 bits and so convert exactly (or, past
// 53 bits, with the same rounding to even as the general reading).
bool readPlainPrefixed(std::u16string_view text, double& result) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    bool negative = false;
    const bool signBefore = size > 0 && (text[0] == u'+' || text[0] == u'-');
    if (signBefore) {
        negative = text[0] == u'-';
        ++i;
    }
    if (i >= size || text[i] != u'&') return false;
    ++i;
    int radix = 8;
    if (i < size && (text[i] == u'H' || text[i] == u'h')) {
        radix = 16;
        ++i;
    } else if (i < size && (text[i] == u'O' || text[i] == u'o' || text[i] == u'0')) {
        ++i;
    }
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        if (signBefore) return false;
        negative = text[i] == u'-';
        ++i;
    }
    const std::size_t digits = size - i;
    if (digits == 0 || digits > (radix == 16 ? 15u : 20u)) return false;
    std::uint64_t value = 0;
    for (; i < size; ++i) {
        const char16_t c = text[i];
        const int digit = c < 0x80 ? digitValue(static_cast<char>(c), radix) : -1;
        if (digit < 0) return false;
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
    }
    result = value == 0 ? 0.0 : applySign(negative, static_cast<double>(value));
    return true;
}

}  // namespace

double numberFromText(std::u16string_view text) {
    if (double value = 0.0; readPlainDecimal(text, value) || readPlainPrefixed(text, value)) return value;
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
        if (!rest.empty() && (rest.front() == 'O' || rest.front() == 'o')) {
            return readPrefixed(rest.substr(1), 8, hasSign, negative);
        }
        // "&0", the prefix that "Oct-Dec" puts in front, may carry a sign like
        // "&O", so that "&0-17" (what "Dec-Oct" wrote for -15, prefixed) reads
        // back. Anywhere else the 0 is just a leading digit: "-&0" is 0.
        if (rest.size() > 1 && rest[0] == '0' && (rest[1] == '+' || rest[1] == '-')) {
            return readPrefixed(rest.substr(1), 8, hasSign, negative);
        }
        return readPrefixed(rest, 8, hasSign, negative);
    }
    return readDecimal(rest, negative);
}

}  // namespace runtime
