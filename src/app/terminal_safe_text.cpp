// Text from outside made safe for a terminal: UTF-8 decoded, escapes written,
// the length bounded.
#include "app/terminal_safe_text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace app {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string hexEscape(char prefix, std::uint32_t value, int digits) {
    std::string escape{'\\', prefix};
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) escape += kHexDigits[(value >> shift) & 0xF];
    return escape;
}

// The C0 controls that have a short name of their own.
std::optional<char> namedControl(std::uint32_t c) {
    switch (c) {
        case 0x07: return 'a';
        case 0x08: return 'b';
        case 0x09: return 't';
        case 0x0A: return 'n';
        case 0x0B: return 'v';
        case 0x0C: return 'f';
        case 0x0D: return 'r';
        case 0x1B: return 'e';
        default: return std::nullopt;
    }
}

struct Decoded {
    std::uint32_t codePoint;
    std::size_t length;  // 0: the first byte is no UTF-8
};

// One UTF-8 sequence at the start of bytes, as the standard defines them:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
Decoded decodeOne(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(0);
    if (first < 0x80) return {first, 1};
    std::size_t length = 0;
    std::uint32_t value = 0, least = 0;
    if (first >= 0xC2 && first <= 0xDF) length = 2, value = first & 0x1F, least = 0x80;
    else if (first >= 0xE0 && first <= 0xEF) length = 3, value = first & 0x0F, least = 0x800;
    else if (first >= 0xF0 && first <= 0xF4) length = 4, value = first & 0x07, least = 0x10000;
    else return {0, 0};
    if (bytes.size() < length) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {0, 0};
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {0, 0};
    return {value, length};
}

std::size_t countCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

bool mustNotReachTerminalRaw(char32_t c) {
    return c < 0x20 || c == 0x7F                     // C0 controls and DEL
           || (c >= 0x80 && c <= 0x9F)                // C1 controls: CSI, OSC … for some terminals
           || c == 0x2028 || c == 0x2029              // line and paragraph separators
           || c == 0x061C || c == 0x200E || c == 0x200F  // bidirectional marks
           || (c >= 0x202A && c <= 0x202E)            // bidirectional embeddings and overrides
           || (c >= 0x2066 && c <= 0x2069)            // bidirectional isolates
           || c == 0xFEFF;                            // zero-width no-break space
}

std::string terminalSafeText(std::string_view bytes, std::size_t maxCharacters) {
    static constexpr std::string_view kEllipsis = "…";
    std::string safe;
    std::size_t characters = 0;
    while (!bytes.empty()) {
        const Decoded decoded = decodeOne(bytes);
        std::string piece;
        if (decoded.length == 0) piece = hexEscape('x', static_cast<unsigned char>(bytes[0]), 2);
        else if (decoded.codePoint == '\\') piece = "\\\\";
        else if (const std::optional<char> name = namedControl(decoded.codePoint)) piece = std::string{'\\', *name};
        else if (mustNotReachTerminalRaw(decoded.codePoint))
            piece = decoded.codePoint < 0x80 ? hexEscape('x', decoded.codePoint, 2) : hexEscape('u', decoded.codePoint, 4);
        else piece = bytes.substr(0, decoded.length);
        bytes.remove_prefix(decoded.length == 0 ? 1 : decoded.length);

        const std::size_t pieceCharacters = countCharacters(piece);
        // Room is kept for the ellipsis unless this piece ends the text.
        const std::size_t room = bytes.empty() ? maxCharacters : maxCharacters - 1;
        if (characters + pieceCharacters > room) {
            safe += kEllipsis;
            return safe;
        }
        safe += piece;
        characters += pieceCharacters;
    }
    return safe;
}

}  // namespace app
