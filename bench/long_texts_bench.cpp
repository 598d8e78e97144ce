// A million characters in X through each of the fifteen computing commands,
// with the stand-in window. A click ends either with a result in Text3 or
// with a run-time error, which the window shows in a box; both count.
// The goal: every click within one second, the factorial's repeated readings
// of X included.
#include <benchmark/benchmark.h>

#include <string>

#include "core/command_table.h"
#include "lean_form.h"
#include "long_texts.h"
#include "runtime/run_time_error.h"
#include "summary.h"

namespace {

using core::Field;

// Counts the readings, so that the report shows how often X was read.
class CountingForm final : public core::FormSurface {
public:
    bench::LeanForm lean;
    long reads = 0;

    std::u16string ReadText(Field field) override {
        ++reads;
        return lean.ReadText(field);
    }
    void ReplaceText(Field field, std::u16string_view text) override { lean.ReplaceText(field, text); }
    core::MessageAnswer ShowMessage(std::u16string_view prompt, core::MessageStyle style,
                                    std::optional<std::u16string_view> title) override {
        return lean.ShowMessage(prompt, style, title);
    }
    [[noreturn]] void EndProgram() override { lean.EndProgram(); }
};

// What a click ended with: the result, or the error's number.
std::string runOnce(const core::CommandRow& row, CountingForm& form) {
    try {
        row.run(form);
        const std::u16string& result = form.lean.text(Field::Text3);
        if (result.size() > 24) return "result of " + std::to_string(result.size()) + " characters";
        return "result " + std::string(result.begin(), result.end());
    } catch (const runtime::RunTimeError& error) {
        return "error " + std::to_string(static_cast<int>(error.number()));
    }
}

void longClick(benchmark::State& state, const core::CommandRow* row, const std::u16string* x) {
    CountingForm form;
    form.lean.text(Field::Text1) = *x;
    // Filled rather than copied from a literal: GCC 12 at -O3 takes the copy
    // for an overlapping one (a false -Wrestrict).
    form.lean.text(Field::Text2).assign(1, u'2');
    const std::string outcome = runOnce(*row, form);
    const long readsPerClick = form.reads;
    for (auto _ : state) {
        try {
            row->run(form);
        } catch (const runtime::RunTimeError& error) {
            benchmark::DoNotOptimize(error.number());
        }
        benchmark::DoNotOptimize(form.lean.text(Field::Text3).data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(outcome + ", " + std::to_string(readsPerClick) + " readings");
}

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<bench::LongText> texts = bench::makeLongTexts();
    bench::Summary summary;
    for (std::size_t i = 0; i < 15; ++i) {
        const core::CommandRow& row = core::CommandTable[i];
        for (const bench::LongText& text : texts) {
            const std::string name = "long/" + std::string(text.name) + "/" +
                                     std::string(row.caption.begin(), row.caption.end());
            benchmark::RegisterBenchmark(name.c_str(), longClick, &row, &text.text)->Unit(benchmark::kMillisecond);
            summary.limits.push_back({name, 1.0, ""});
        }
    }
    return bench::runWithSummary(argc, argv, summary);
}
