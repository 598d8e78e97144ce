#include "runtime/run_time_error.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <set>
#include <string>

#include "runtime/floating_point_check.h"
#include "runtime/math_functions.h"
#include "runtime/text_to_number.h"
#include "support/run_time_errors.h"
#include "support/utf8.h"

namespace {

using runtime::ErrorNumber;
using runtime::RunTimeError;
using testing_support::errorNumberOf;
using testing_support::utf8;

// volatile keeps the compiler from folding the arithmetic away at -O2.
volatile double big = DBL_MAX;

TEST(RunTimeErrors, EachFaultRaisesTheNumberAndTextThatTheUserSees) {
    // The number and the text are what the window's error box shows.
    struct Fault {
        void (*raise)();
        int number;
        std::u16string_view text;  // empty: any text of its own
    };
    const Fault faults[] = {
        {[] { runtime::numberFromText(u"abc"); }, 13, u"Несоответствие типов: в поле не число"},
        {[] { runtime::numberFromText(u"1e999"); }, 6, u"Переполнение"},
        {[] { runtime::checkArithmetic(big * 2); }, 16, u""},
        {[] { runtime::squareRoot(-1); }, 5, u""},
    };
    std::set<std::u16string_view> texts;
    for (const Fault& fault : faults) {
        const std::optional<ErrorNumber> number = errorNumberOf(fault.raise);
        ASSERT_TRUE(number) << "no error " << fault.number;
        const RunTimeError error(*number);
        EXPECT_EQ(static_cast<int>(error.number()), fault.number);
        if (!fault.text.empty()) {
            EXPECT_EQ(error.text(), fault.text) << utf8(error.text());
        }
        EXPECT_FALSE(error.text().empty());
        // Logs and test messages name the number too.
        EXPECT_NE(std::string(error.what()).find(std::to_string(fault.number)), std::string::npos) << error.what();
        texts.insert(error.text());
    }
    EXPECT_EQ(texts.size(), std::size(faults));  // no two errors share a text
}

}  // namespace
