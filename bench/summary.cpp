#include "summary.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <type_traits>

namespace bench {
namespace {

// Whether a run failed (SkipWithError) and whether it gave no figure at all.
// Google Benchmark 1.8 replaced the flag error_occurred with skipped, which
// also tells a benchmark skipped on purpose (SkipWithMessage) from a failed
// one; the member that the installed version has decides.
template <typename Run>
bool runFailed(const Run& run) {
    if constexpr (requires { run.skipped; })
        return run.skipped == std::remove_cvref_t<decltype(run.skipped)>::SkippedWithError;
    else
        return run.error_occurred;
}

template <typename Run>
bool runGaveNoFigure(const Run& run) {
    if constexpr (requires { run.skipped; })
        return run.skipped != std::remove_cvref_t<decltype(run.skipped)>::NotSkipped;
    else
        return run.error_occurred;
}

class MedianReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed_ = failed_ || runFailed(run);
            if (runGaveNoFigure(run) || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")) continue;
            // The median comes after the repetitions and replaces them.
            const auto perItem = run.counters.find("per_item");
            const bool real = run.run_name.time_type == "real_time";
            seconds_[run.run_name.function_name] =
                perItem != run.counters.end() ? perItem->second.value
                                              : (real ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) /
                                                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    // The figure of a benchmark, or a negative number if it did not run.
    double seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? -1.0 : found->second;
    }
    bool failed() const { return failed_; }

private:
    std::map<std::string, double> seconds_;
    bool failed_ = false;
};

// A number with two decimals, "." whatever the locale (the window's benchmark
// runs under QApplication, which sets the locale).
std::string fixed(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr);
}

// Seconds in the most readable unit.
std::string readable(double seconds) {
    if (seconds < 1e-6) return fixed(seconds * 1e9) + " ns";
    if (seconds < 1e-3) return fixed(seconds * 1e6) + " us";
    if (seconds < 1.0) return fixed(seconds * 1e3) + " ms";
    return fixed(seconds) + " s";
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int runWithSummary(int argc, char** argv, const Summary& summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    int missed = 0;
    const char* heading = "\nRatios (medians per item, same run):\n";
    for (const Pair& pair : summary.pairs) {
        const double subject = reporter.seconds(pair.subject);
        const double baseline = reporter.seconds(pair.baseline);
        if (subject < 0 || baseline <= 0) continue;  // filtered out of this run
        const double ratio = subject / baseline;
        std::printf("%s  %-40s %12s  vs %-34s %12s  ratio %6sx", heading, pair.subject.c_str(), readable(subject).c_str(),
                    pair.baseline.c_str(), readable(baseline).c_str(), fixed(ratio).c_str());
        heading = "";
        if (pair.maxRatio > 0) {
            missed += ratio > pair.maxRatio;
            std::printf("  goal <= %sx: %s", fixed(pair.maxRatio).c_str(), verdict(ratio <= pair.maxRatio));
        }
        std::printf("\n");
    }
    heading = "\nTimes (medians per item):\n";
    for (const TimeGoal& goal : summary.limits) {
        const double seconds = reporter.seconds(goal.benchmark);
        if (seconds < 0) continue;
        std::printf("%s  %-40s %12s", heading, goal.benchmark.c_str(), readable(seconds).c_str());
        heading = "";
        if (goal.maxSeconds > 0) {
            missed += seconds > goal.maxSeconds;
            std::printf("  goal <= %s: %s", readable(goal.maxSeconds).c_str(), verdict(seconds <= goal.maxSeconds));
        }
        std::printf(goal.what.empty() ? "\n" : "  (%s)\n", goal.what.c_str());
    }
    std::printf("\nGoals missed: %d\n", missed);
    return reporter.failed() ? 1 : 0;
}

}  // namespace bench
