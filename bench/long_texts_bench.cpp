// A million characters in X through each of the fifteen computing commands,
// with the stand-in window. A click ends either with a result in the result field or
// with a run-time error, which the window shows in a box; both count.
// The goal: every click within one second, the factorial's repeated readings
// of X included.
#include <benchmark/benchmark.h>

#include <string>

#include "core/command_table.h"
#include "long_texts.h"
#include "summary.h"
#include "support/run_time_errors.h"
#include "support/stand_in_form.h"
#include "support/utf8.h"

namespace {

using testing_support::StandInForm;
using testing_support::utf8;

// What a click ended with: the result, or the error's number.
std::string runOnce(const core::CommandRow& row, StandInForm& form) {
    if (const auto error = testing_support::errorNumberOf([&] { row.run(form); })) {
        return "error " + std::to_string(static_cast<int>(*error));
    }
    const std::u16string& result = form.texts.result;
    return result.size() > 24 ? "result of " + std::to_string(result.size()) + " characters" : "result " + utf8(result);
}

void longClick(benchmark::State& state, const core::CommandRow* row, const std::u16string* x) {
    StandInForm form({.x = *x, .y = u"2"}, StandInForm::Log::None);
    const std::string outcome = runOnce(*row, form);
    const long readsPerClick = form.readings();
    for (auto _ : state) {
        try {
            row->run(form);
        } catch (const runtime::RunTimeError& error) {
            benchmark::DoNotOptimize(error.number());
        }
        benchmark::DoNotOptimize(form.texts.result.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(outcome + ", " + std::to_string(readsPerClick) + " readings");
}

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<bench::LongText> texts = bench::makeLongTexts();
    bench::Summary summary;
    for (const core::CommandRow* command : testing_support::commandsOfKind({core::CommandKind::Computing})) {
        const core::CommandRow& row = *command;
        for (const bench::LongText& text : texts) {
            const std::string name = "long/" + std::string(text.name) + "/" + utf8(row.caption);
            benchmark::RegisterBenchmark(name.c_str(), longClick, &row, &text.text)->Unit(benchmark::kMillisecond);
            summary.limits.push_back({name, 1.0, ""});
        }
    }
    return bench::runWithSummary(argc, argv, summary);
}
