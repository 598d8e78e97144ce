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
#include "lean_form.h"
#include "runtime/number_to_text.h"
#include "runtime/radix_digits.h"
#include "runtime/text_to_number.h"
#include "runtime/variant.h"
#include "summary.h"

namespace {

using core::Field;

// ---------------------------------------------------------------------------
// Reading: the same numbers as a field holds them and as std::from_chars takes them.

enum class Radix { Decimal, Hex, Octal };

struct ReadCase {
    std::u16string_view field;  // what numberFromText reads
    std::string_view plain;     // the same number for std::from_chars: "." separator, no prefix
    Radix radix;
    double value;               // what both must give
};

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
constexpr std::size_t kReadCount = std::size(kReadCases);

double fromCharsPlain(const ReadCase& c) {
    const char* first = c.plain.data();
    const char* last = first + c.plain.size();
    if (c.radix == Radix::Decimal) {
        double value = 0;
        std::from_chars(first, last, value);
        return value;
    }
    std::int64_t value = 0;
    std::from_chars(first, last, value, c.radix == Radix::Hex ? 16 : 8);
    return static_cast<double>(value);
}

// Both sides must read every case right before their timing counts.
bool readingsAgree() {
    for (const ReadCase& c : kReadCases) {
        if (runtime::numberFromText(c.field) != c.value || fromCharsPlain(c) != c.value) return false;
    }
    return true;
}

void perItem(benchmark::State& state, std::size_t items) {
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(items),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_NumberFromText(benchmark::State& state) {
    if (!readingsAgree()) state.SkipWithError("a reading is wrong");
    for (auto _ : state) {
        for (const ReadCase& c : kReadCases) {
            double value = runtime::numberFromText(c.field);
            benchmark::DoNotOptimize(value);
        }
    }
    perItem(state, kReadCount);
}
BENCHMARK(BM_NumberFromText)->Name("read/numberFromText");

void BM_FromChars(benchmark::State& state) {
    if (!readingsAgree()) state.SkipWithError("a reading is wrong");
    for (auto _ : state) {
        for (const ReadCase& c : kReadCases) {
            double value = fromCharsPlain(c);
            benchmark::DoNotOptimize(value);
        }
    }
    perItem(state, kReadCount);
}
BENCHMARK(BM_FromChars)->Name("read/std::from_chars");

// ---------------------------------------------------------------------------
// Writing: results as the result field shows them.

constexpr double kWriteValues[] = {
    0.1 + 0.2, 1.0 / 3.0, 5.0, 1e15, 1.5e-7, 3628800.0, -2.5, 6.02214076e23,
    3.141592653589793, 0.001, 123456.789, 7.257415615307994e306,
};
constexpr std::size_t kWriteCount = std::size(kWriteValues);

void BM_TextFromNumber(benchmark::State& state) {
    if (runtime::textFromNumber(1.0 / 3.0) != u"0.333333333333333") state.SkipWithError("1/3 is written wrong");
    for (auto _ : state) {
        for (double value : kWriteValues) {
            std::u16string text = runtime::textFromNumber(value);
            benchmark::DoNotOptimize(text.data());
            benchmark::ClobberMemory();
        }
    }
    perItem(state, kWriteCount);
}
BENCHMARK(BM_TextFromNumber)->Name("write/textFromNumber");

void BM_ToChars(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (double value : kWriteValues) {
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
            benchmark::DoNotOptimize(result.ptr);
            benchmark::DoNotOptimize(buffer);
            benchmark::ClobberMemory();
        }
    }
    perItem(state, kWriteCount);
}
BENCHMARK(BM_ToChars)->Name("write/std::to_chars(general,15)");

// ---------------------------------------------------------------------------
// Hexadecimal digits.

constexpr double kSmallValues[] = {255.0, 4096.0, 65535.0, 123456789.0};
constexpr double kHugeValues[] = {1.7976931348623157e308, 7.257415615307994e306, 1e300, 2e200};

void BM_HexSmall(benchmark::State& state) {
    std::vector<runtime::Variant> values;
    for (double v : kSmallValues) values.push_back(runtime::Variant::real(v));
    if (runtime::hexDigits(values[0]).asText() != u"FF") state.SkipWithError("255 is not FF");
    for (auto _ : state) {
        for (const runtime::Variant& value : values) {
            runtime::Variant digits = runtime::hexDigits(value);
            benchmark::DoNotOptimize(digits);
            benchmark::ClobberMemory();
        }
    }
    perItem(state, std::size(kSmallValues));
}
BENCHMARK(BM_HexSmall)->Name("hex/hexDigits/small");

void BM_HexSmallToChars(benchmark::State& state) {
    char buffer[32];
    for (auto _ : state) {
        for (double value : kSmallValues) {
            auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(value), 16);
            benchmark::DoNotOptimize(result.ptr);
            benchmark::DoNotOptimize(buffer);
            benchmark::ClobberMemory();
        }
    }
    perItem(state, std::size(kSmallValues));
}
BENCHMARK(BM_HexSmallToChars)->Name("hex/std::to_chars(base16)/small");

void BM_HexHuge(benchmark::State& state) {
    std::vector<runtime::Variant> values;
    for (double v : kHugeValues) values.push_back(runtime::Variant::real(v));
    if (runtime::hexDigits(values[0]).asText().size() != 256) state.SkipWithError("the largest double is not 256 digits");
    for (auto _ : state) {
        for (const runtime::Variant& value : values) {
            runtime::Variant digits = runtime::hexDigits(value);
            benchmark::DoNotOptimize(digits);
            benchmark::ClobberMemory();
        }
    }
    perItem(state, std::size(kHugeValues));
}
BENCHMARK(BM_HexHuge)->Name("hex/hexDigits/huge");

// ---------------------------------------------------------------------------
// One click of each computing command, with the fields a user would type.

struct ClickCase {
    std::string_view button;
    std::u16string_view x, y;
    std::u16string_view expected;  // the result after the click
};

constexpr ClickCase kClicks[] = {
    {"Command2", u"12,5", u"3", u"15.5"},
    {"Command4", u"12,5", u"3", u"9.5"},
    {"Command6", u"12,5", u"3", u"37.5"},
    {"Command5", u"10", u"4", u"2.5"},
    {"Command10", u"3", u"", u"0.333333333333333"},
    {"Command3", u"2", u"", u"1.4142135623731"},
    {"Command7", u"1", u"", u"0.841470984807897"},
    {"Command8", u"1", u"", u"0.54030230586814"},
    {"Command9", u"1", u"", u"1.5574077246549"},
    {"Command17", u"2", u"", u"7.29"},
    {"Command12", u"10", u"", u"3628800"},
    {"Command16", u"255", u"", u"FF"},
    {"Command15", u"255", u"", u"377"},
    {"Command14", u"FF", u"", u"255"},
    {"Command13", u"377", u"", u"255"},
};

std::string ascii(std::u16string_view text) { return std::string(text.begin(), text.end()); }

void click(benchmark::State& state, const core::CommandRow* row, std::u16string_view x, std::u16string_view y,
           std::u16string_view expected) {
    bench::LeanForm form;
    form.text(Field::X) = x;
    form.text(Field::Y) = y;
    row->run(form);
    if (form.text(Field::Result) != expected) {
        state.SkipWithError(("unexpected result " + ascii(form.text(Field::Result))).c_str());
    }
    for (auto _ : state) {
        row->run(form);
        benchmark::DoNotOptimize(form.text(Field::Result).data());
        benchmark::ClobberMemory();
    }
}

std::string clickName(const core::CommandRow& row) { return "click/" + ascii(row.caption); }

bench::Summary registerClicks() {
    bench::Summary summary{
        {{"read/numberFromText", "read/std::from_chars", 1.25, int(kReadCount)},
         {"write/textFromNumber", "write/std::to_chars(general,15)", 1.10, int(kWriteCount)},
         {"hex/hexDigits/small", "hex/std::to_chars(base16)/small", 3.0, int(std::size(kSmallValues))}},
        {{"hex/hexDigits/huge", 0.0, "values of 201 to 309 decimal digits", int(std::size(kHugeValues))}},
    };
    for (const ClickCase& c : kClicks) {
        const core::CommandRow* row = core::findCommand(c.button);
        if (row == nullptr) continue;
        benchmark::RegisterBenchmark(clickName(*row).c_str(), click, row, c.x, c.y, c.expected);
        const bool factorial = c.button == "Command12";
        summary.limits.push_back({clickName(*row), factorial ? 0.0 : 1e-6,
                                  factorial ? "10!, no goal of its own; see the factorial of 170" : ""});
    }
    const core::CommandRow* factorial = core::findCommand("Command12");
    benchmark::RegisterBenchmark("click/n!/170", click, factorial, u"170", u"", u"7.25741561530799E+306");
    summary.limits.push_back({"click/n!/170", 25e-6, "171 readings and conversions of X"});
    return summary;
}

}  // namespace

int main(int argc, char** argv) {
    const bench::Summary summary = registerClicks();
    return bench::runWithSummary(argc, argv, summary);
}
