// libFuzzer target: numberFromText on arbitrary texts of 16-bit code units.
//
// For every text:
//   - it gives a finite double or raises a RunTimeError, TypeMismatch or
//     Overflow as text_to_number.h promises; nothing else escapes;
//   - no crash, no read out of bounds, no undefined behaviour (ASan, UBSan);
//   - time linear in the length: within a fixed allowance plus a per-unit one,
//     for the text itself and, for one input in 32, for the text repeated
//     to 16,384 units (libFuzzer's -timeout catches a hang outright);
//   - a number it gives, written with textFromNumber, is a well-formed result text
//     that reads back to a number that textFromNumber writes as the same text;
//   - where the text without blanks is a plain decimal, hexadecimal or octal
//     number, the number is the one that strtod gives for the same digits
//     (correctly rounded), or Overflow where strtod overflows.
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "reading.h"
#include "runtime/number_to_text.h"
#include "runtime/run_time_error.h"
#include "runtime/text_to_number.h"

namespace {

using runtime::ErrorNumber;
using runtime::numberFromText;
using runtime::textFromNumber;

using fuzz::Reading;
using fuzz::describe;
using fuzz::read;

// Linear time. The allowance is generous (sanitized code on a shared machine),
// yet a quadratic reading of a few thousand units exceeds it many times over.
// A slow first measurement is repeated, so that one preemption is no finding.
constexpr double kFixedAllowanceSeconds = 0.002;
constexpr double kAllowancePerUnitSeconds = 1e-6;

void checkLinearTime(std::u16string_view text) {
    const double allowance = kFixedAllowanceSeconds + kAllowancePerUnitSeconds * static_cast<double>(text.size());
    double fastest = 1e300;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        (void)read(text);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, took.count());
        if (fastest <= allowance) return;
    }
    fuzz::finding("numberFromText took " + std::to_string(fastest * 1e3) + " ms for " + std::to_string(text.size()) +
                  " units, over the linear allowance of " + std::to_string(allowance * 1e3) + " ms: \"" +
                  fuzz::printable(text) + "\"");
}

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u00A0' || c == u'\u202F';
}

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDecimalDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }

// The number strtod gives for a C-locale spelling ("-1.5e3", "0x1F"), or
// nullopt when it overflows.
std::optional<double> strtodValue(const std::string& spelling) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(spelling.c_str(), &end);
    if (end != spelling.c_str() + spelling.size()) fuzz::finding("the oracle misspelt \"" + spelling + "\"");
    if (std::isinf(value)) return std::nullopt;
    return value;
}

// Octal digits as hexadecimal ones, for strtod's "0x" form.
std::string octalAsHex(std::string_view octal) {
    std::string bits;
    for (char c : octal) {
        const int digit = c - '0';
        bits += (digit & 4) ? '1' : '0';
        bits += (digit & 2) ? '1' : '0';
        bits += (digit & 1) ? '1' : '0';
    }
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string hex;
    for (std::size_t i = 0; i < bits.size(); i += 4) {
        const int digit = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 + (bits[i + 3] - '0');
        hex += "0123456789ABCDEF"[digit];
    }
    return hex;
}

// The reading that an independent reader expects for the plainest texts, or
// nullopt for any text outside them (those are checked by the other invariants).
//   decimal: [sign] digits [("."|",") digits] [("E"|"e") [sign] digits], or
//            [sign] ("."|",") digits [exponent]
//   hex:     [sign] "&" ("H"|"h") [sign] hex digits, one sign at most
//   octal:   [sign] "&" [("O"|"o"|"0")] [sign] octal digits, one sign at most
std::optional<Reading> expectedReading(std::u16string_view text) {
    std::string s;
    for (char16_t unit : text) {
        if (isBlank(unit)) continue;
        if (unit > 0x7F) return std::nullopt;
        s.push_back(static_cast<char>(unit));
    }
    std::size_t i = 0;
    bool negative = false;
    bool signed_ = false;
    auto takeSign = [&] {
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negative = s[i] == '-';
            signed_ = true;
            ++i;
            return true;
        }
        return false;
    };
    auto result = [&](std::optional<double> magnitude) -> Reading {
        if (!magnitude) return {std::nullopt, ErrorNumber::Overflow};
        return {negative ? -*magnitude : *magnitude, {}};
    };
    takeSign();

    if (i < s.size() && s[i] == '&') {
        ++i;
        int radix = 8;
        if (i < s.size() && (s[i] == 'H' || s[i] == 'h')) {
            radix = 16;
            ++i;
        } else if (i < s.size() && (s[i] == 'O' || s[i] == 'o')) {
            ++i;
        } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == '+' || s[i + 1] == '-')) {
            ++i;  // "&0-17": the prefix "&0", then the sign
        }
        if (signed_) {
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) return std::nullopt;
        } else {
            takeSign();
        }
        const std::string digits = s.substr(i);
        if (digits.empty()) return std::nullopt;
        // "-&0": a sign before the bare prefix "&0", or before "&" and the digit 0?
        // The reader takes the first (an error, like "-&O"); either is fair.
        if (radix == 8 && signed_ && digits == "0" && s[i - 1] == '&') return std::nullopt;
        for (char c : digits) {
            if (radix == 16 ? !isHexDigit(c) : !isOctalDigit(c)) return std::nullopt;
        }
        return result(strtodValue("0x" + (radix == 16 ? digits : octalAsHex(digits))));
    }

    std::string spelling;
    const std::size_t intBegin = i;
    while (i < s.size() && isDecimalDigit(s[i])) ++i;
    spelling += s.substr(intBegin, i - intBegin);
    const bool hasInt = i > intBegin;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        const std::size_t fracBegin = ++i;
        while (i < s.size() && isDecimalDigit(s[i])) ++i;
        if (i == fracBegin) return std::nullopt;  // "5." and "." are left to the other invariants
        spelling += '.';
        spelling += s.substr(fracBegin, i - fracBegin);
    } else if (!hasInt) {
        return std::nullopt;
    }
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        spelling += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) spelling += s[i++];
        const std::size_t expBegin = i;
        while (i < s.size() && isDecimalDigit(s[i])) ++i;
        if (i == expBegin) return std::nullopt;
        spelling += s.substr(expBegin, i - expBegin);
    }
    if (i != s.size()) return std::nullopt;
    return result(strtodValue(spelling));
}

void checkReading(std::u16string_view text) {
    const Reading reading = read(text);
    const std::string shown = "numberFromText(\"" + fuzz::printable(text) + "\")";

    if (!reading.value) {
        if (reading.error != ErrorNumber::TypeMismatch && reading.error != ErrorNumber::Overflow) {
            fuzz::finding(shown + " raised error " + std::to_string(static_cast<int>(reading.error)) +
                          ", neither TypeMismatch nor Overflow");
        }
    } else {
        const double value = *reading.value;
        if (!std::isfinite(value)) fuzz::finding(shown + " gave " + describe(reading) + ", not a finite number");

        // Written, it is a well-formed result text that reads back to itself.
        const std::u16string written = textFromNumber(value);
        if (const auto fault = fuzz::decimalTextFault(written)) {
            fuzz::finding(shown + " gave " + describe(reading) + ", which textFromNumber writes as \"" +
                          fuzz::printable(written) + "\": that text " + *fault);
        }
        const Reading again = read(written);
        if (!again.value) {
            fuzz::finding(shown + " gave " + describe(reading) + ", which textFromNumber writes as \"" +
                          fuzz::printable(written) + "\"; numberFromText of that text raised " + describe(again));
        }
        const std::u16string rewritten = textFromNumber(*again.value);
        if (rewritten != written) {
            fuzz::finding(shown + " gave " + describe(reading) + ", written \"" + fuzz::printable(written) +
                          "\", read back as " + describe(again) + ", written again \"" + fuzz::printable(rewritten) +
                          "\"");
        }
    }

    if (const std::optional<Reading> expected = expectedReading(text)) {
        const bool same = expected->value ? reading.value && *reading.value == *expected->value
                                          : !reading.value && reading.error == expected->error;
        if (!same) fuzz::finding(shown + " gave " + describe(reading) + "; strtod reads " + describe(*expected));
    }

    checkLinearTime(text);
}

std::uint32_t fnv1a(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

constexpr std::size_t kRepeatedLength = 16384;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzz::decodeText(data, size);
    checkReading(text);

    // The same text many times over: a reading that is slower than linear shows
    // up here, far beyond the lengths that libFuzzer itself tries.
    if (!text.empty() && fnv1a(data, size) % 32 == 0) {
        std::u16string repeated;
        repeated.reserve(kRepeatedLength + text.size());
        while (repeated.size() < kRepeatedLength) repeated += text;
        checkReading(repeated);
    }
    return 0;
}
