// The number of the run-time error that a piece of code raises, if any.
#pragma once

#include <optional>
#include <ostream>

#include "runtime/run_time_error.h"
#include "support/utf8.h"

namespace testing_support {

template <typename Code>
std::optional<runtime::ErrorNumber> errorNumberOf(Code&& code) {
    try {
        code();
    } catch (const runtime::RunTimeError& error) {
        return error.number();
    }
    return std::nullopt;
}

}  // namespace testing_support

namespace runtime {

// How GoogleTest shows an error number: "6 (Переполнение)".
inline void PrintTo(ErrorNumber number, std::ostream* out) {
    *out << static_cast<int>(number) << " (" << testing_support::utf8(errorText(number)) << ")";
}

}  // namespace runtime
