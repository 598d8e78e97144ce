// Qt sets the process locale from the environment at start; under a Russian
// locale the C library's decimal separator is ",". Nothing here may change.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "runtime/number_to_text.h"
#include "runtime/radix_digits.h"
#include "runtime/text_to_number.h"

namespace {

class UnderRussianLocale : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
            GTEST_SKIP() << "ru_RU.UTF-8 is not generated on this machine (scripts/setup generates it)";
        }
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_F(UnderRussianLocale, ReadingAndWritingStayTheSame) {
    EXPECT_EQ(runtime::numberFromText(u"3.5"), 3.5);
    EXPECT_EQ(runtime::numberFromText(u"3,5"), 3.5);
    EXPECT_EQ(runtime::numberFromText(u"1 000,25e2"), 100025);
    EXPECT_EQ(runtime::textFromNumber(3.5), u"3.5");
    EXPECT_EQ(runtime::textFromNumber(1.5e-7), u"1.5E-07");
    EXPECT_EQ(runtime::textFromNumber(1234567.125), u"1234567.125");
    EXPECT_EQ(runtime::hexDigits(runtime::Variant::real(1234567)).asText(), u"12D687");
}

}  // namespace
