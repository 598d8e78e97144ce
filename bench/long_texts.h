// Texts of one million characters for X: the longest a user can paste, in the
// kinds that take the engine the longest (every character must be looked at).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

inline constexpr std::size_t kLongTextLength = 1'000'000;

struct LongText {
    std::string_view name;
    std::u16string text;
};

// "digits":  a million random decimal digits, no leading zero (too large for a double)
// "zeros":   leading zeros, then 170 (a valid X for every command, 171 factorial readings)
// "blanks":  170 amid blanks of every kind that a reading ignores (the same)
// "garbage": random printable ASCII and blanks (not a number; every character is copied
//            before the reading gives up)
std::vector<LongText> makeLongTexts();

}  // namespace bench
