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
//     written with a comma, it is that text with the point made a comma, which
//     reads back as the same number;
//   - it reads as an independent reference reads it (referenceReading): the
//     same number, never a negative zero, or the same error. The reference is
//     the C library's strtod of the text without blanks, "," as ".", for a
//     decimal; of "0x" and the digits for a hexadecimal or octal number (octal
//     digits turned into hexadecimal ones, three bits each); correctly rounded,
//     Overflow where strtod overflows, TypeMismatch for what it does not read.
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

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

Reading notANumber() { return {std::nullopt, ErrorNumber::TypeMismatch}; }

// The reading of a magnitude that strtod gave, or of its overflow.
Reading signedReading(bool negative, std::optional<double> magnitude) {
    if (!magnitude) return {std::nullopt, ErrorNumber::Overflow};
    return {negative ? -*magnitude : *magnitude, {}};
}

// After "&", in the text without blanks: the radix letter ("H", "O", or "0"
// followed by a sign, else octal), a sign unless one came before the "&", and
// digits, none needed without a sign. The value is strtod's of "0x" and the
// digits, octal ones turned into hexadecimal ones bit by bit.
Reading prefixedReference(std::string_view rest, bool signBefore, bool negative) {
    auto isSign = [](char c) { return c == '+' || c == '-'; };
    int radix = 8;
    if (!rest.empty() && (rest[0] == 'H' || rest[0] == 'h')) {
        radix = 16;
        rest.remove_prefix(1);
    } else if (!rest.empty() && (rest[0] == 'O' || rest[0] == 'o')) {
        rest.remove_prefix(1);
    } else if (rest.size() >= 2 && rest[0] == '0' && isSign(rest[1])) {
        rest.remove_prefix(1);  // "&0-17": the prefix "&0", then the sign
    }
    bool signed_ = signBefore;
    if (!rest.empty() && isSign(rest[0])) {
        if (signed_) return notANumber();
        signed_ = true;
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty()) return signed_ ? notANumber() : Reading{0.0, {}};
    for (char c : rest) {
        if (radix == 16 ? !isHexDigit(c) : !isOctalDigit(c)) return notANumber();
    }
    return signedReading(negative, strtodValue("0x" + (radix == 16 ? std::string(rest) : octalAsHex(rest))));
}

// The reading that an independent reference gives for any text: the text
// without blanks, any other unit outside ASCII refused; a prefixed number as
// prefixedReference reads it; any other, with "," as ".", as strtod reads it in
// the "C" locale this program runs in, in full: over the characters of a
// decimal number (which leave out spaces, "inf", "nan" and "0x") its grammar is
// the reader's.
Reading referenceReading(std::u16string_view text) {
    std::string s;
    for (char16_t unit : text) {
        if (isBlank(unit)) continue;
        if (unit > 0x7F) return notANumber();
        s.push_back(static_cast<char>(unit));
    }
    if (s.empty()) return {0.0, {}};
    const bool signBefore = s[0] == '+' || s[0] == '-';
    const bool negative = s[0] == '-';
    if (s.size() > (signBefore ? 1u : 0u) && s[signBefore ? 1 : 0] == '&') {
        return prefixedReference(std::string_view(s).substr(signBefore ? 2 : 1), signBefore, negative);
    }
    for (char& c : s) {
        if (c == ',') c = '.';
        if (!isDecimalDigit(c) && std::string_view("+-.eE").find(c) == std::string_view::npos) return notANumber();
    }
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return notANumber();
    if (std::isinf(value)) return {std::nullopt, ErrorNumber::Overflow};
    return {value, {}};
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

        // Written with a comma, as under a Russian desktop: the same text with the
        // point made a comma, which reads back as the same number.
        std::u16string pointMadeComma = written;
        std::replace(pointMadeComma.begin(), pointMadeComma.end(), u'.', u',');
        const std::u16string withComma = textFromNumber(value, runtime::kCommaFormat);
        if (withComma != pointMadeComma) {
            fuzz::finding(shown + " gave " + describe(reading) + ", written \"" + fuzz::printable(written) +
                          "\", but with a comma \"" + fuzz::printable(withComma) + "\"");
        }
        const Reading commaAgain = read(withComma);
        if (again.value && !(commaAgain.value && *commaAgain.value == *again.value)) {
            fuzz::finding(shown + " gave " + describe(reading) + ", written with a comma \"" + fuzz::printable(withComma) +
                          "\", read back as " + describe(commaAgain) + ", not as " + describe(again));
        }
    }

    const Reading expected = referenceReading(text);
    const bool same = expected.value ? reading.value && *reading.value == *expected.value
                                     : !reading.value && reading.error == expected.error;
    if (!same) fuzz::finding(shown + " gave " + describe(reading) + "; the reference reads " + describe(expected));
    if (reading.value && *reading.value == 0 && std::signbit(*reading.value)) {
        fuzz::finding(shown + " gave a negative zero");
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
