// The engine against the standard library, and every computing command through
// a stand-in window:
//   - numberFromText on short decimal, hexadecimal and octal texts vs std::from_chars
//     on the same numbers;
//   - textFromNumber vs std::to_chars with 15 significant digits;
//   - hexDigits on small values (vs std::to_chars in base 16) and on huge ones;
//   - one click of each of the fifteen computing commands, and the factorial of 170.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/command_table.h"
#include "runtime/number_to_text.h"
#include "runtime/radix_digits.h"
#include "runtime/text_to_number.h"
#include "runtime/variant.h"
#include "summary.h"
#include "support/stand_in_form.h"
#include "support/utf8.h"

namespace {

using core::Field;
using testing_support::StandInForm;
using testing_support::utf8;

// ---------------------------------------------------------------------------
// Reading: the same numbers as a field holds them and as std::from_chars takes them.

enum class Radix { Decimal, Hex, Octal };

// The two texts and the value are kept in step by hand. readingsAgree compares both readings with
// value, so one wrong entry stops both read benchmarks.
struct ReadCase {
    std::u16string_view field;  // what numberFromText reads
    std::string_view plain;     // the same number for std::from_chars: "." separator, no prefix
    Radix radix;
    double value;               // what both must give
};

// The field texts cover both decimal separators, the hexadecimal prefix in both cases, octal with
// and without its letter, and a sign inside an octal text: "&0-17" is -(1*8 + 7) = -15. DEADBEEF
// lies above 2^31 and is still expected as a positive number.
constexpr ReadCase kReadCases[] = {
    {u"5", "5", Radix::Decimal, 5},
    {u"-3,5", "-3.5", Radix::Decimal, -3.5},
    {u"123.456", "123.456", Radix::Decimal, 123.456},
    {u"0.1", "0.1", Radix::Decimal, 0.1},
    {u"1,5e-7", "1.5e-7", Radix::Decimal, 1.5e-7},
    {u"3.14159265358979", "3.14159265358979", Radix::Decimal, 3.14159265358979},
    {u"65536", "65536", Radix::Decimal, 65536},
    {u"&HFF", "FF", Radix::Hex, 255},
    {u"&h7fffffff", "7fffffff", Radix::Hex, 2147483647},
    {u"&HDEADBEEF", "DEADBEEF", Radix::Hex, 3735928559.0},
    {u"&O17", "17", Radix::Octal, 15},
    {u"&17", "17", Radix::Octal, 15},
    {u"&0-17", "-17", Radix::Octal, -15},
    {u"&O777777", "777777", Radix::Octal, 262143},
};

// The error code is dropped. A failed parse leaves value at 0, and since no case expects 0,
// readingsAgree notices it.
double fromCharsPlain(const ReadCase& c) {
    const char* first = c.plain.data();
    const char* last = first + c.plain.size();
    if (c.radix == Radix::Decimal) {
        double value = 0;
        std::from_chars(first, last, value);
        return value;
    }
    // Signed because of "-17", and 64 bits wide because DEADBEEF does not fit a signed 32-bit
    // integer. The values here are far below 2^53, so the conversion to double is exact.
    std::int64_t value = 0;
    std::from_chars(first, last, value, c.radix == Radix::Hex ? 16 : 8);
    return static_cast<double>(value);
}

// Both sides must read every case right before their timing counts.
bool readingsAgree() {
    // Compared exactly, with no tolerance: a reading that is off by the last bit counts as wrong.
    for (const ReadCase& c : kReadCases) {
        if (runtime::numberFromText(c.field) != c.value || fromCharsPlain(c) != c.value) return false;
    }
    return true;
}

// Runs the work on every item in each iteration; the "per_item" counter gives
// the time per item, which the summary uses.
template <typename Items, typename Work>
void eachItem(benchmark::State& state, const Items& items, Work work) {
    for (auto _ : state) {
        for (const auto& item : items) work(item);
    }
    // The rate is items times iterations divided by the elapsed time, and kInvert turns it into
    // seconds per item. With the 14 read cases, 1000 iterations in 1.4 ms give 14000 / 0.0014 =
    // 1e7 items per second, inverted 1e-7 s, or 100 ns.
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(std::size(items)),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_NumberFromText(benchmark::State& state) {
    // SkipWithError does not return from the function, but it makes the timing loop in eachItem
    // end before its first iteration, so no early return is needed.
    if (!readingsAgree()) state.SkipWithError("a reading is wrong");
    eachItem(state, kReadCases, [](const ReadCase& c) {
        double value = runtime::numberFromText(c.field);
        benchmark::DoNotOptimize(value);
    });
}
BENCHMARK(BM_NumberFromText)->Name("read/numberFromText");

void BM_FromChars(benchmark::State& state) {
    // The same check as on the other side: a wrong reading fails both benchmarks, and the summary
    // then prints no ratio for the pair.
    if (!readingsAgree()) state.SkipWithError("a reading is wrong");
    eachItem(state, kReadCases, [](const ReadCase& c) {
        double value = fromCharsPlain(c);
        benchmark::DoNotOptimize(value);
    });
}
BENCHMARK(BM_FromChars)->Name("read/std::from_chars");

// ---------------------------------------------------------------------------
// Writing: results as the result field shows them.

constexpr double kWriteValues[] = {
    0.1 + 0.2, 1.0 / 3.0, 5.0, 1e15, 1.5e-7, 3628800.0, -2.5, 6.02214076e23,
    3.141592653589793, 0.001, 123456.789, 7.257415615307994e306,
};

void BM_TextFromNumber(benchmark::State& state) {
    if (runtime::textFromNumber(1.0 / 3.0) != u"0.333333333333333") state.SkipWithError("1/3 is written wrong");
    eachItem(state, kWriteValues, [](double value) {
        // The string is built and destroyed within the timed work, so any allocation it needs is
        // part of the figure. The std::to_chars side reuses one stack buffer instead.
        std::u16string text = runtime::textFromNumber(value);
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_TextFromNumber)->Name("write/textFromNumber");

void BM_ToChars(benchmark::State& state) {
    char buffer[64];
    eachItem(state, kWriteValues, [&buffer](double value) {
        // Precision 15 with the general format matches the 15 digits checked for 1/3 above. The
        // longest output, such as "7.25741561530799e+306", is far shorter than the buffer, so the
        // error code needs no check.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ToChars)->Name("write/std::to_chars(general,15)");

// ---------------------------------------------------------------------------
// Hexadecimal digits.

constexpr double kSmallValues[] = {255.0, 4096.0, 65535.0, 123456789.0};
constexpr double kHugeValues[] = {1.7976931348623157e308, 7.257415615307994e306, 1e300, 2e200};

// The Variants are built before the timing starts, so only hexDigits is measured. N is deduced
// from the array, which must not be empty because values[0] is read.
template <std::size_t N>
void BM_HexDigits(benchmark::State& state, const double (&numbers)[N], std::size_t firstDigits) {
    std::vector<runtime::Variant> values;
    for (double v : numbers) values.push_back(runtime::Variant::real(v));
    // Only the first value is checked, and only by its digit count, so firstDigits must be changed
    // along with the first element of the array.
    if (runtime::hexDigits(values[0]).asText().size() != firstDigits) state.SkipWithError("the first value has other digits");
    eachItem(state, values, [](const runtime::Variant& value) {
        runtime::Variant digits = runtime::hexDigits(value);
        benchmark::DoNotOptimize(digits);
        benchmark::ClobberMemory();
    });
}
// 255 is "FF"; the largest double has 256 digits.
BENCHMARK_CAPTURE(BM_HexDigits, small, kSmallValues, 2)->Name("hex/hexDigits/small");
BENCHMARK_CAPTURE(BM_HexDigits, huge, kHugeValues, 256)->Name("hex/hexDigits/huge");

void BM_HexSmallToChars(benchmark::State& state) {
    char buffer[32];
    eachItem(state, kSmallValues, [&buffer](double value) {
        // The cast needs a nonnegative value below 2^64, which the small values are. The huge ones
        // would not fit, so they have no baseline here.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(value), 16);
        benchmark::DoNotOptimize(result.ptr);
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_HexSmallToChars)->Name("hex/std::to_chars(base16)/small");

// ---------------------------------------------------------------------------
// One click of each computing command, with the fields a user would type.

struct ClickCase {
    std::u16string_view button;  // its caption
    std::u16string_view x, y;
    std::u16string_view expected;  // the result after the click
};

constexpr ClickCase kClicks[] = {
    {u"X+Y", u"12,5", u"3", u"15.5"},
    {u"X-Y", u"12,5", u"3", u"9.5"},
    {u"X*Y", u"12,5", u"3", u"37.5"},
    {u"X/Y", u"10", u"4", u"2.5"},
    {u"1/X", u"3", u"", u"0.333333333333333"},
    {u"sqr", u"2", u"", u"1.4142135623731"},
    {u"Sin", u"1", u"", u"0.841470984807897"},
    {u"Cos", u"1", u"", u"0.54030230586814"},
    {u"tg", u"1", u"", u"1.5574077246549"},
    {u"e^x", u"2", u"", u"7.29"},
    {u"n!", u"10", u"", u"3628800"},
    {u"Dec-Hex", u"255", u"", u"FF"},
    {u"Dec-Oct", u"255", u"", u"377"},
    {u"Hex-Dec", u"FF", u"", u"255"},
    {u"Oct-Dec", u"377", u"", u"255"},
};

void click(benchmark::State& state, const core::CommandRow* row, std::u16string_view x, std::u16string_view y,
           std::u16string_view expected) {
    StandInForm form({.x = std::u16string(x), .y = std::u16string(y)}, StandInForm::Log::None);
    // One click outside the timing fills the result for the check. Later clicks reuse the same
    // form and are not checked again.
    row->run(form);
    if (form.texts.result != expected) state.SkipWithError(("unexpected result " + utf8(form.texts.result)).c_str());
    for (auto _ : state) {
        row->run(form);
        benchmark::DoNotOptimize(form.texts.result.data());
        benchmark::ClobberMemory();
    }
}

// Used both to register a benchmark and to list its goal, because the summary finds figures by
// this exact name. A goal whose name matches no benchmark is silently left out.
std::string clickName(const core::CommandRow& row) { return "click/" + utf8(row.caption); }

// The names in the pairs must equal those given to the BENCHMARK macros, for the same reason.
bench::Summary registerClicks() {
    bench::Summary summary{
        {{"read/numberFromText", "read/std::from_chars", 1.25},
         {"write/textFromNumber", "write/std::to_chars(general,15)", 1.10},
         {"hex/hexDigits/small", "hex/std::to_chars(base16)/small", 3.0}},
        {{"hex/hexDigits/huge", 0.0, "values of 201 to 309 decimal digits"}},
    };
    for (const ClickCase& c : kClicks) {
        const core::CommandRow* row = &testing_support::commandCaptioned(c.button);
        benchmark::RegisterBenchmark(clickName(*row).c_str(), click, row, c.x, c.y, c.expected);
        const bool factorial = c.button == u"n!";
        // A limit of 0 prints the time without a goal; the other commands get one microsecond per
        // click.
        summary.limits.push_back({clickName(*row), factorial ? 0.0 : 1e-6,
                                  factorial ? "10!, no goal of its own; see the factorial of 170" : ""});
    }
    // 170 is the largest whole number whose factorial fits a double, so this is the longest
    // factorial that still gives a result.
    const core::CommandRow* factorial = &testing_support::commandCaptioned(u"n!");
    benchmark::RegisterBenchmark("click/n!/170", click, factorial, u"170", u"", u"7.25741561530799E+306");
    summary.limits.push_back({"click/n!/170", 25e-6, "171 readings and conversions of X"});
    return summary;
}

}  // namespace

int main(int argc, char** argv) {
    // Registration has to come first, since runWithSummary runs whatever is registered by then.
    const bench::Summary summary = registerClicks();
    return bench::runWithSummary(argc, argv, summary);
}
