/*
 * Builds the four texts from one generator, drawing for the digits, then the blanks, then the
 * garbage. An added or removed draw therefore changes every text after it. Each text comes out
 * exactly kLongTextLength characters long.
 */
#include "long_texts.h"

#include <cstdint>

namespace bench {
namespace {

// A fixed sequence, so that every run measures the same texts.
class Random {
public:
    std::uint32_t next(std::uint32_t bound) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // Takes the high bits, as the low bits of such a generator repeat after short periods. The
        // bound must not be 0.
        return static_cast<std::uint32_t>((state_ >> 33) % bound);
    }

private:
    std::uint64_t state_ = 20240601;
};

}  // namespace

std::vector<LongText> makeLongTexts() {
    Random random;
    std::vector<LongText> texts;

    std::u16string digits(kLongTextLength, u'0');
    // next(9) gives 0 to 8, so the first digit is 1 to 9.
    digits[0] = u'1' + static_cast<char16_t>(random.next(9));
    for (std::size_t i = 1; i < digits.size(); ++i) digits[i] = u'0' + static_cast<char16_t>(random.next(10));
    texts.push_back({"digits", std::move(digits)});

    std::u16string zeros(kLongTextLength - 3, u'0');
    zeros += u"170";
    texts.push_back({"zeros", std::move(zeros)});

    constexpr char16_t kBlanks[] = {u' ', u'\t', u'\r', u'\n', u'\u00A0', u'\u202F'};
    std::u16string blanks(kLongTextLength, u' ');
    for (char16_t& c : blanks) c = kBlanks[random.next(std::size(kBlanks))];
    // Three characters replace three, which keeps the length.
    blanks.replace(kLongTextLength / 2, 3, u"170");
    texts.push_back({"blanks", std::move(blanks)});

    std::u16string garbage(kLongTextLength, u' ');
    for (char16_t& c : garbage) c = random.next(8) == 0 ? u' ' : static_cast<char16_t>(u'!' + random.next(94));
    garbage[0] = u'x';  // never a number, whatever follows
    texts.push_back({"garbage", std::move(garbage)});

    return texts;
}

}  // namespace bench
