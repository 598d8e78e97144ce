// libFuzzer target: any command of CommandTable but the one that leaves, on
// arbitrary texts in the five fields, run through a stand-in window.
//
// Input: the first byte picks the command (its value modulo 16 indexes the
// sixteen computing and clearing rows in the table's order; '@' is "X+Y",
// 'A' "X-Y", ... 'O' "очистить").
// The rest holds the texts of X, Y, the result and the two headings, parted
// by the byte 0x1F (ASCII unit separator) and decoded as fuzz_support.h says;
// missing fields are empty.
//
// Invariants, for every input:
//   - the command ends: it returns or raises a RunTimeError (libFuzzer's -timeout
//     and a bound on the readings, which only the factorial's loop repeats);
//   - anything thrown other than a RunTimeError is a finding, as is endProgram;
//   - a computing command reads only X and Y, writes only the result, at most
//     once, and never changes X, Y or the headings;
//   - afterwards the result holds its old text or a well-formed number text that
//     numberFromText reads back ("&H"/"&O" in front for Dec-Hex and Dec-Oct): never
//     any spelling of infinity, NaN or negative zero;
//   - after a RunTimeError, or a warning box, all five fields are as they were;
//     a box is shown only by "X/Y", "1/X" and "sqr", only the right warning, and
//     exactly when the operand is zero (negative, for "sqr");
//   - "очистить" empties X, Y and the result, leaves the headings, shows nothing;
//   - where an independent result is cheap, it is that result: the arithmetic
//     (x op y, or the floating-point error where it is not finite), the factorial
//     (the product 1 * 2 * ... * floor(X), or Overflow beyond 170) and Dec-Hex /
//     Dec-Oct (the digits read back give X rounded to the nearest whole number).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_table.h"
#include "core/fields.h"
#include "core/form_surface.h"
#include "core/messages.h"
#include "fuzz_support.h"
#include "reading.h"
#include "runtime/number_to_text.h"
#include "runtime/run_time_error.h"
#include "runtime/text_to_number.h"
#include "support/stand_in_form.h"
#include "support/utf8.h"

namespace {

using core::Field;
using runtime::ErrorNumber;
using runtime::RunTimeError;

// The factorial reads X before each test of its loop: at most 171 times, since
// the 171st product overflows. The other commands read at most three times.
constexpr int kMostReadings = 171;

using fuzz::Reading;
using fuzz::describe;
using fuzz::read;
using testing_support::FieldTexts;
using testing_support::StandInForm;

// The texts, for a finding's message.
std::string describe(const FieldTexts& texts) {
    std::string out;
    for (Field field : core::kAllFields) out += std::string(core::fieldName(field)) + "=\"" + fuzz::printable(texts[field]) + "\" ";
    return out;
}

FieldTexts decodeFields(const std::uint8_t* data, std::size_t size) {
    FieldTexts texts;
    std::size_t field = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || (data[i] == 0x1F && field + 1 < core::kAllFields.size())) {
            texts[core::kAllFields[field++]] = fuzz::decodeText(data + begin, i - begin);
            begin = i + 1;
            if (i == size) break;
        }
    }
    return texts;
}

std::string name(const core::CommandRow& row) { return testing_support::utf8(row.caption); }

// Expected result texts where an independent computation is cheap; nullopt
// where the command has none here, or the operands do not read as numbers.
struct Expected {
    std::optional<std::u16string> text;  // the result text
    std::optional<ErrorNumber> error;    // or the error
};

std::optional<Expected> arithmeticExpectation(std::u16string_view button, const FieldTexts& before) {
    const Reading y = read(before.y);
    const Reading x = read(before.x);
    if (!y.value || !x.value) return std::nullopt;
    double result;
    if (button == u"X+Y") result = *x.value + *y.value;
    else if (button == u"X-Y") result = *x.value - *y.value;
    else if (button == u"X*Y") result = *x.value * *y.value;
    else if (button == u"X/Y" && *y.value != 0) result = *x.value / *y.value;
    else if (button == u"1/X" && *x.value != 0) result = 1.0 / *x.value;
    else return std::nullopt;
    if (!std::isfinite(result)) return Expected{std::nullopt, ErrorNumber::FloatingPoint};
    return Expected{runtime::textFromNumber(result), std::nullopt};
}

std::optional<Expected> factorialExpectation(const FieldTexts& before) {
    const Reading x = read(before.x);
    if (!x.value) return std::nullopt;
    double product = 1;
    for (int k = 1; k <= *x.value; ++k) {
        product *= k;
        if (std::isinf(product)) return Expected{std::nullopt, ErrorNumber::Overflow};
    }
    return Expected{runtime::textFromNumber(product), std::nullopt};
}

void checkCommand(const core::CommandRow& row, const FieldTexts& before) {
    StandInForm window(before);
    window.limitReadings(kMostReadings);
    std::optional<ErrorNumber> raised;  // the number of the error that the command raised
    try {
        if (window.run(row)) fuzz::finding("a command other than the exit command ended the program");
    } catch (const RunTimeError& error) {
        raised = error.number();
    } catch (const testing_support::TooManyReadings&) {
        fuzz::finding(name(row) + " read the fields more than " + std::to_string(kMostReadings) + " times: it does not end, on " + describe(before));
    } catch (const std::exception& other) {
        fuzz::finding(name(row) + " threw " + other.what() + ", not a RunTimeError, on " + describe(before));
    } catch (...) {
        fuzz::finding(name(row) + " threw something that is not a RunTimeError, on " + describe(before));
    }

    const FieldTexts& after = window.texts;
    const std::string context = name(row) + " on " + describe(before) + "-> " + describe(after);
    const std::u16string_view button = row.caption;
    auto unchanged = [&](Field field) { return after[field] == before[field]; };
    auto allUnchanged = [&] { return after == before; };

    if (button == u"очистить") {
        if (raised) fuzz::finding("the clear command raised an error: " + context);
        if (!after.x.empty() || !after.y.empty() || !after.result.empty()) fuzz::finding("the clear command left text in X, Y or the result: " + context);
        if (!unchanged(Field::TrigonometryHeading) || !unchanged(Field::ConversionHeading)) fuzz::finding("the clear command changed a heading: " + context);
        if (!window.messages().empty()) fuzz::finding("the clear command showed a box: " + context);
        if (!window.reads().empty()) fuzz::finding("the clear command read a field: " + context);
        return;
    }

    // A computing command from here on.
    for (Field field : window.reads()) {
        if (field != Field::X && field != Field::Y) fuzz::finding("read " + std::string(core::fieldName(field)) + ": " + context);
    }
    const std::vector<Field> written = window.writes();
    if (written.size() > 1) fuzz::finding("wrote more than once: " + context);
    for (Field field : written) {
        if (field != Field::Result) fuzz::finding("wrote " + std::string(core::fieldName(field)) + ": " + context);
    }
    for (Field field : {Field::X, Field::Y, Field::TrigonometryHeading, Field::ConversionHeading}) {
        if (!unchanged(field)) fuzz::finding("changed " + std::string(core::fieldName(field)) + ": " + context);
    }

    // Boxes: which command may show which warning, and when.
    const bool guarded = button == u"X/Y" || button == u"1/X" || button == u"sqr";
    if (window.messages().size() > 1) fuzz::finding("showed more than one box: " + context);
    if (guarded) {
        const Reading operand = read(button == u"X/Y" ? before.y : before.x);
        const bool due = operand.value && (button == u"sqr" ? *operand.value < 0 : *operand.value == 0);
        if (due != !window.messages().empty()) fuzz::finding(std::string(due ? "showed no" : "showed a") + " warning, the operand being " + describe(operand) + ": " + context);
        if (!operand.value && raised != operand.error) fuzz::finding("the operand raises " + describe(operand) + ", the command did not: " + context);
    }
    if (!window.messages().empty()) {
        if (!guarded) fuzz::finding("a box from a command that shows none: " + context);
        const core::MessageBoxText& warning = button == u"sqr" ? core::kNoRootsWarning : core::kDivisionWarning;
        const testing_support::MessageCall& box = window.messages().front();
        if (box != testing_support::callOf(warning)) fuzz::finding("the wrong box \"" + fuzz::printable(box.prompt) + "\": " + context);
        if (raised) fuzz::finding("raised an error after its warning: " + context);
        if (!allUnchanged()) fuzz::finding("a warning box, yet a field changed: " + context);
        return;
    }

    if (raised) {
        if (!allUnchanged()) fuzz::finding("raised error " + std::to_string(static_cast<int>(*raised)) + ", yet a field changed: " + context);
    } else if (written.empty()) {
        fuzz::finding("returned without a result, a box or an error: " + context);
    }

    // The result: its old text, or a well-formed number text that reads back.
    const std::u16string& result = after.result;
    if (!written.empty()) {
        const bool digits = button == u"Dec-Hex" || button == u"Dec-Oct";
        if (digits) {
            const std::u16string_view allowed = button == u"Dec-Hex" ? u"0123456789ABCDEF" : u"01234567";
            const std::u16string_view magnitude = std::u16string_view(result).substr(!result.empty() && result[0] == u'-' ? 1 : 0);
            if (magnitude.empty() || magnitude.find_first_not_of(allowed) != std::u16string_view::npos ||
                (magnitude.size() > 1 && magnitude[0] == u'0')) {
                fuzz::finding("the result is no digit text: " + context);
            }
            if (result == u"-0") fuzz::finding("the result is a negative zero: " + context);
            const Reading back = read((button == u"Dec-Hex" ? u"&H" : u"&O") + result);
            const Reading x = read(before.x);
            if (!back.value) fuzz::finding("the result does not read back, " + describe(back) + ": " + context);
            if (x.value && *back.value != std::nearbyint(*x.value)) {
                fuzz::finding("the digits read back give " + describe(back) + ", X rounded is not that: " + context);
            }
        } else {
            if (const auto fault = fuzz::decimalTextFault(result)) fuzz::finding("the result text " + *fault + ": " + context);
            const Reading back = read(result);
            if (!back.value) fuzz::finding("the result does not read back, " + describe(back) + ": " + context);
            if (runtime::textFromNumber(*back.value) != result) fuzz::finding("the result read back is written otherwise: " + context);
        }
    }

    std::optional<Expected> expected;
    if (button == u"X+Y" || button == u"X-Y" || button == u"X*Y" || button == u"X/Y" || button == u"1/X") {
        expected = arithmeticExpectation(button, before);
    } else if (button == u"n!") {
        expected = factorialExpectation(before);
    }
    if (expected) {
        if (expected->error && raised != expected->error) {
            fuzz::finding("expected error " + std::to_string(static_cast<int>(*expected->error)) + ": " + context);
        }
        if (expected->text && (raised || result != *expected->text)) {
            fuzz::finding("expected the result \"" + fuzz::printable(*expected->text) + "\": " + context);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::vector<const core::CommandRow*> commands =
        testing_support::commandsOfKind({core::CommandKind::Computing, core::CommandKind::Clear});
    checkCommand(*commands[data[0] % commands.size()], decodeFields(data + 1, size - 1));
    return 0;
}
