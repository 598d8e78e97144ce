// numberFromText as both fuzz targets observe it: the number a text spells, or the
// number of the run-time error it raises. Anything else escaping is a finding.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "runtime/run_time_error.h"
#include "runtime/text_to_number.h"

namespace fuzz {

struct Reading {
    std::optional<double> value;
    runtime::ErrorNumber error{};
};

inline Reading read(std::u16string_view text) {
    try {
        return {runtime::numberFromText(text), {}};
    } catch (const runtime::RunTimeError& error) {
        return {std::nullopt, error.number()};
    } catch (const std::exception& other) {
        finding("numberFromText(\"" + printable(text) + "\") threw " + other.what() + ", which is not a RunTimeError");
    } catch (...) {
        finding("numberFromText(\"" + printable(text) + "\") threw something that is not a RunTimeError");
    }
}

inline std::string describe(const Reading& reading) {
    if (!reading.value) return "error " + std::to_string(static_cast<int>(reading.error));
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", *reading.value);
    return buffer;
}

}  // namespace fuzz
