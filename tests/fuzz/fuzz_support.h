// What both fuzz targets share: how libFuzzer's bytes become texts of 16-bit
// code units, how a text is shown in a message, and how a finding is reported.
//
// Every text of code units has a spelling, and byte mutations stay meaningful
// (no alignment to lose, as there would be with raw UTF-16 byte pairs):
//   0x00-0x7F  the ASCII code unit itself, so a seed file "1,5e-7" is that text
//   0x80-0xFE  one of the non-ASCII units in kNotAscii below (blanks that the
//              reader skips, look-alikes of digits, signs and letters, surrogates)
//   0xFF h l   any code unit, 0xhhll (big-endian); an incomplete escape at the
//              end is dropped
// A seed that needs some other unit writes it with the escape.
#pragma once

#include <array>
#include <optional>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

inline constexpr std::array<char16_t, 40> kNotAscii{
    u'\u00A0', u'\u202F',                                // the two non-ASCII blanks the reader skips
    u'\u2007', u'\u2009', u'\u3000', u'\uFEFF', u'\u0085', u'\u2028',  // blanks it does not
    u'\u0660', u'\u0669', u'\u06F5', u'\u0966', u'\uFF10', u'\uFF19',  // digits of other scripts
    u'\u00B2', u'\u00BD', u'\u2212', u'\uFF0B', u'\uFF0D', u'\uFF0C',  // ² ½ minus, fullwidth + - ,
    u'\uFF0E', u'\u066B', u'\u00B7', u'\u2024',                        // fullwidth . and other points
    u'\uFF25', u'\uFF45', u'\uFF28', u'\uFF06', u'\u212A', u'\u0130',  // fullwidth E e H &, Kelvin, İ
    u'\u0131', u'\u017F', u'\u0415', u'\u0435', u'\u041D', u'\u0445',  // ı ſ, Cyrillic Е е Н х
    char16_t{0xD800}, char16_t{0xDC00}, u'\uFFFD', u'\uFFFF',      // lone surrogates, specials
};

// Decodes bytes [data, data + size) as above.
inline std::u16string decodeText(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = data[i];
        if (byte < 0x80) {
            text.push_back(static_cast<char16_t>(byte));
        } else if (byte < 0xFF) {
            text.push_back(kNotAscii[(byte - 0x80u) % kNotAscii.size()]);
        } else if (i + 2 < size) {
            text.push_back(static_cast<char16_t>((data[i + 1] << 8) | data[i + 2]));
            i += 2;
        } else {
            break;
        }
    }
    return text;
}

// A text as printable ASCII for a finding's message: other units as \uXXXX.
inline std::string printable(std::u16string_view text, std::size_t limit = 200) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const char16_t unit = text[i];
        if (unit >= 0x20 && unit < 0x7F && unit != u'\\') {
            out.push_back(static_cast<char>(unit));
        } else {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(unit >> shift) & 0xF]);
        }
    }
    if (text.size() > limit) out += "... (" + std::to_string(text.size()) + " units)";
    return out;
}

// What is wrong with a text that textFromNumber wrote, or nothing. Besides what every
// result text must be (no spelling of infinity or NaN, no negative zero), it
// holds the text to the format that number_to_text.h promises: an optional "-",
// at most 15 significant digits, no leading or trailing zeros, "." as the point,
// fixed notation for decimal exponents -5 ... 14 and "d.dddE+dd" otherwise.
inline std::optional<std::string> decimalTextFault(std::u16string_view text) {
    std::string lower;
    for (char16_t unit : text) {
        if (unit > 0x7F) return "holds a unit that is not ASCII";
        lower.push_back(static_cast<char>(unit >= u'A' && unit <= u'Z' ? unit + 32 : unit));
    }
    if (lower.find("inf") != std::string::npos) return "spells infinity";
    if (lower.find("nan") != std::string::npos) return "spells NaN";

    auto isDigit = [](char16_t unit) { return unit >= u'0' && unit <= u'9'; };
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == u'-';
    if (negative) ++i;
    const std::size_t intBegin = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    const std::u16string_view intDigits = text.substr(intBegin, i - intBegin);
    if (intDigits.empty()) return "has no digit before the point";
    if (intDigits.size() > 1 && intDigits[0] == u'0') return "has a leading zero";
    std::u16string_view fracDigits;
    if (i < text.size() && text[i] == u'.') {
        const std::size_t fracBegin = ++i;
        while (i < text.size() && isDigit(text[i])) ++i;
        fracDigits = text.substr(fracBegin, i - fracBegin);
        if (fracDigits.empty()) return "has a point without digits after it";
        if (fracDigits.back() == u'0') return "has a trailing zero";
    }
    bool hasExponent = false;
    int exponent = 0;
    if (i < text.size() && text[i] == u'E') {
        hasExponent = true;
        ++i;
        if (i == text.size() || (text[i] != u'+' && text[i] != u'-')) return "has an exponent without its sign";
        const bool exponentNegative = text[i] == u'-';
        const std::size_t expBegin = ++i;
        while (i < text.size() && isDigit(text[i])) exponent = exponent * 10 + (text[i++] - u'0');
        const std::size_t expDigits = i - expBegin;
        if (expDigits < 2 || expDigits > 3) return "has an exponent of other than two or three digits";
        if (exponentNegative) exponent = -exponent;
    }
    if (i != text.size()) return "goes on after the number";

    std::u16string digits(intDigits);
    digits.append(fracDigits);
    const std::size_t firstSignificant = digits.find_first_not_of(u'0');
    if (firstSignificant == std::u16string::npos) {
        if (negative) return "is a negative zero";
        if (text != u"0") return "writes zero other than as \"0\"";
        return std::nullopt;
    }
    if (digits.size() - firstSignificant > 15) return "has more than 15 significant digits";
    if (hasExponent) {
        if (intDigits.size() != 1 || intDigits[0] == u'0') return "has a mantissa other than d.ddd";
        if (exponent >= -5 && exponent <= 14) return "uses an exponent where fixed notation is due";
    } else {
        const long decimalExponent = intDigits != u"0" ? static_cast<long>(intDigits.size()) - 1
                                                       : -static_cast<long>(firstSignificant);
        if (decimalExponent < -5 || decimalExponent > 14) return "uses fixed notation where an exponent is due";
    }
    return std::nullopt;
}

// Reports a broken invariant and aborts, so that libFuzzer keeps the input
// (crash-<sha1>) and the committed run fails.
[[noreturn]] inline void finding(const std::string& what) {
    std::fprintf(stderr, "\nFINDING: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz
