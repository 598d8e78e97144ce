#include "runtime/number_to_text.h"

#include <algorithm>
#include <cfloat>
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

// Room for what std::to_chars writes in scientific notation (at most 24
// characters, "-2.2250738585072014e-308"), for the digits and for a result
// text, with slack: the copies below move a fixed 16 characters, more than
// the digits of any part, which is quicker than counting them one by one.
constexpr int kRoom = 48;
constexpr int kCopied = 16;

// The significant digits of a number, without the point and trailing zeros,
// and the power of ten of the first.
struct Decimal {
    char digits[kRoom] = {};
    int count = 0;
    int exponent = 0;
};

// What std::to_chars wrote in scientific notation, "-1.2345e+02" or "5e-07",
// in [first, last), as a Decimal.
Decimal decimalFrom(const char* first, const char* last) {
    Decimal decimal;
    if (*first == '-') ++first;
    const char* const e = last[-4] == 'e' ? last - 4 : last - 5;  // two or three exponent digits
    decimal.digits[0] = first[0];
    std::copy_n(first + 2, kCopied, decimal.digits + 1);  // the digits after the point, if any, and more
    int count = e - first > 1 ? static_cast<int>(e - first) - 1 : 1;
    while (count > 1 && decimal.digits[count - 1] == '0') --count;
    decimal.count = count;
    int exponent = (e[2] - '0') * 10 + (e[3] - '0');
    if (last - e == 5) exponent = exponent * 10 + (e[4] - '0');
    decimal.exponent = e[1] == '-' ? -exponent : exponent;
    return decimal;
}

// The shortest digits that read back as a normal double, rounded to 15 digits:
// the double's own rounding to 15 digits, unless it cannot be told from them;
// then gives false.
//   - 15 digits or fewer are that rounding already: two decimals of 15 digits
//     lie further apart than a normal double's neighbours.
//   - Of 16 or 17 digits, std::to_chars gives the ones nearest the double among
//     those as short. Were a midpoint between two decimals of 15 digits (16
//     digits, the last a 5) between them and the double, it would read back as
//     well and be nearer, or shorter: so both round alike, unless the digits are
//     that midpoint themselves, and the double may lie on either side of it.
bool roundShortest(Decimal& decimal) {
    char* const digits = decimal.digits;
    if (decimal.count <= kSignificantDigits) return true;
    if (decimal.count == kSignificantDigits + 1 && digits[kSignificantDigits] == '5') return false;
    int count = kSignificantDigits;
    if (digits[kSignificantDigits] >= '5') {
        int i = count - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {  // 999999999999999|5 and up: into the next decade
            digits[0] = '1';
            ++decimal.exponent;
        }
    }
    while (count > 1 && digits[count - 1] == '0') --count;
    decimal.count = count;
    return true;
}

// Writes the first n characters from `from`, n at most kCopied, at o; gives
// the end of them.
char16_t* put(char16_t* o, const char* from, int n) {
    for (int i = 0; i < kCopied; ++i) o[i] = static_cast<unsigned char>(from[i]);
    return o + n;
}

std::u16string integerText(std::int32_t value) {
    char buffer[16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;  // eleven characters at most
    return widen(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

}  // namespace

std::u16string textFromNumber(double value, NumberFormat format) {
    if (std::isnan(value)) raise(ErrorNumber::InvalidArgument);
    if (std::isinf(value)) raise(ErrorNumber::Overflow);
    if (value == 0.0) return u"0";
    const char16_t point = static_cast<char16_t>(format.decimalSeparator);
    // From 1.797693134862315E+308 on, 15 digits round up past the largest
    // double, to a text that could not be read back: these are written rounded
    // toward zero instead.
    if (std::fabs(value) >= 1.797693134862315e308) {
        std::u16string largest = value < 0 ? u"-1.79769313486231E+308" : u"1.79769313486231E+308";
        largest[value < 0 ? 2 : 1] = point;
        return largest;
    }

    // The shortest digits that read back, rounded to 15 where that is sure
    // (roundShortest); otherwise, and for the subnormal doubles with their coarser
    // spacing, std::to_chars rounds to 15 digits itself. The exponent is the
    // rounded value's: 9.999999999999999 gives 1E+01.
    char buffer[kRoom] = {};
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    Decimal decimal = decimalFrom(buffer, end);
    if (std::fabs(value) < DBL_MIN || !roundShortest(decimal)) {
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kSignificantDigits - 1)
                  .ptr;
        decimal = decimalFrom(buffer, end);
    }
    const char* const digits = decimal.digits;
    const int count = decimal.count;
    const int exponent = decimal.exponent;

    // At most a sign, "0.", four zeros and 15 digits, or 15 digits, a point and
    // "E+308"; and room for the fixed copies.
    char16_t out[kRoom];
    char16_t* o = out;
    if (value < 0) *o++ = u'-';
    if (exponent >= -5 && exponent <= 14) {
        if (exponent >= 0) {
            const int intCount = exponent + 1;
            if (count <= intCount) {
                o = put(o, digits, count);
                o = std::fill_n(o, intCount - count, u'0');
            } else {
                o = put(o, digits, intCount);
                *o++ = point;
                o = put(o, digits + intCount, count - intCount);
            }
        } else {
            *o++ = u'0';
            *o++ = point;
            o = std::fill_n(o, -exponent - 1, u'0');
            o = put(o, digits, count);
        }
    } else {
        *o++ = static_cast<char16_t>(digits[0]);
        if (count > 1) {
            *o++ = point;
            o = put(o, digits + 1, count - 1);
        }
        *o++ = u'E';
        *o++ = exponent < 0 ? u'-' : u'+';
        const int magnitude = std::abs(exponent);
        if (magnitude >= 100) *o++ = static_cast<char16_t>(u'0' + magnitude / 100);
        *o++ = static_cast<char16_t>(u'0' + magnitude / 10 % 10);
        *o++ = static_cast<char16_t>(u'0' + magnitude % 10);
    }
    return std::u16string(out, o);
}

std::u16string textFromValue(const Variant& value, NumberFormat format) {
    switch (value.tag()) {
        case VarTag::Empty: return {};
        case VarTag::Int16: return integerText(value.asInt16());
        case VarTag::Int32: return integerText(value.asInt32());
        case VarTag::Real: return textFromNumber(value.asReal(), format);
        case VarTag::Text: break;
    }
    return value.asText();
}

}  // namespace runtime
