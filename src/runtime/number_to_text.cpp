#include "runtime/number_to_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/run_time_error.h"

namespace runtime {
namespace {

constexpr int kSignificantDigits = 15;

std::u16string widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

void appendExponent(std::string& out, int exponent) {
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out.push_back('0');
    char buffer[8];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    (void)ec;  // at most three digits
    out.append(buffer, end);
}

std::u16string integerText(std::int32_t value) {
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;  // eleven characters at most
    return widen(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

}  // namespace

std::u16string textFromNumber(double value) {
    if (std::isnan(value)) raise(ErrorNumber::InvalidArgument);
    if (std::isinf(value)) raise(ErrorNumber::Overflow);
    if (value == 0.0) return u"0";
    // From 1.797693134862315E+308 on, 15 digits round up past the largest
    // double, to a text that could not be read back: these are written rounded
    // toward zero instead.
    if (std::fabs(value) >= 1.797693134862315e308) {
        return value < 0 ? u"-1.79769313486231E+308" : u"1.79769313486231E+308";
    }

    // Scientific notation with 15 significant digits does the rounding, and
    // its exponent is that of the rounded value (9.999999999999999 gives 1e+01).
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kSignificantDigits - 1);
    (void)ec;  // 64 characters always suffice
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));

    const bool negative = scientific.front() == '-';
    const std::size_t ePos = scientific.find('e');
    // The significant digits, without the point and trailing zeros; at most 15.
    char digits[kSignificantDigits];
    int count = 0;
    for (char c : scientific.substr(0, ePos)) {
        if (c >= '0' && c <= '9') digits[count++] = c;
    }
    while (count > 1 && digits[count - 1] == '0') --count;
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(ePos + 1);
    const char* expFirst = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(expFirst, exponentText.data() + exponentText.size(), exponent);

    // At most a sign, "0.", four zeros and 15 digits, or 15 digits, a point and "E+308".
    char16_t out[32];
    char16_t* o = out;
    auto put = [&o](const char* first, int n) { o = std::copy(first, first + n, o); };
    if (negative) *o++ = u'-';
    if (exponent >= -5 && exponent <= 14) {
        if (exponent >= 0) {
            const int intCount = exponent + 1;
            if (count <= intCount) {
                put(digits, count);
                o = std::fill_n(o, intCount - count, u'0');
            } else {
                put(digits, intCount);
                *o++ = u'.';
                put(digits + intCount, count - intCount);
            }
        } else {
            *o++ = u'0';
            *o++ = u'.';
            o = std::fill_n(o, -exponent - 1, u'0');
            put(digits, count);
        }
    } else {
        *o++ = static_cast<char16_t>(digits[0]);
        if (count > 1) {
            *o++ = u'.';
            put(digits + 1, count - 1);
        }
        std::string mark;
        appendExponent(mark, exponent);
        put(mark.data(), static_cast<int>(mark.size()));
    }
    return std::u16string(out, o);
}

std::u16string textFromValue(const Variant& value) {
    switch (value.tag()) {
        case VarTag::Empty: return {};
        case VarTag::Int16: return integerText(value.asInt16());
        case VarTag::Int32: return integerText(value.asInt32());
        case VarTag::Double: return textFromNumber(value.asDouble());
        case VarTag::Text: break;
    }
    return value.asText();
}

std::u16string joinTexts(std::u16string_view first, std::u16string_view second) {
    std::u16string joined;
    joined.reserve(first.size() + second.size());
    joined.append(first);
    joined.append(second);
    return joined;
}

}  // namespace runtime
