/*
 * Compares utf8() with the expected UTF-8 for characters inside and outside the BMP and for
 * unpaired surrogates.
 */
#include "support/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, WritesEveryCharacterAsItself) {
    EXPECT_EQ(testing_support::utf8(u"X+Y"), "X+Y");
    EXPECT_EQ(testing_support::utf8(u"Несоответствие типов"), "Несоответствие типов");
    EXPECT_EQ(testing_support::utf8(u"1\u00A0000 €"), "1\u00A0000 €");
    EXPECT_EQ(testing_support::utf8(u"\U0001D7D9"), "\U0001D7D9");  // a surrogate pair
    EXPECT_EQ(testing_support::utf8(std::u16string{u'1', char16_t{0xD800}, u'2'}), "1\uFFFD2");
    // Low before high is no pair, so each becomes its own U+FFFD.
    EXPECT_EQ(testing_support::utf8(std::u16string{char16_t{0xDC00}, char16_t{0xD800}}), "\uFFFD\uFFFD");
}

}  // namespace
