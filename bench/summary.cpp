#include "summary.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <string_view>
#include <system_error>

namespace bench {
namespace {

class CollectingReporter final : public benchmark::ConsoleReporter {
public:
    explicit CollectingReporter(bool realTime) : realTime_(realTime) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed_ = true;
                continue;
            }
            const double seconds = (realTime_ ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // The name as registered: without the "/real_time" that UseRealTime() appends.
            std::string name = run.run_name.str();
            constexpr std::string_view kRealTime = "/real_time";
            if (name.size() > kRealTime.size() && name.ends_with(kRealTime)) name.resize(name.size() - kRealTime.size());
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians_[name] = seconds;
            } else {
                samples_[name].push_back(seconds);
            }
        }
    }

    // The median seconds per iteration, or a negative number if never measured.
    double median(const std::string& name) const {
        if (const auto found = medians_.find(name); found != medians_.end()) return found->second;
        const auto found = samples_.find(name);
        if (found == samples_.end() || found->second.empty()) return -1.0;
        std::vector<double> sorted = found->second;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }

    bool failed() const { return failed_; }

private:
    std::map<std::string, double> medians_;
    std::map<std::string, std::vector<double>> samples_;
    bool realTime_;
    bool failed_ = false;
};

// A number with a fixed count of decimals, "." whatever the locale (the
// window's benchmark runs under QApplication, which sets the locale).
std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// Seconds in the most readable unit.
std::string readable(double seconds) {
    if (seconds < 1e-6) return fixed(seconds * 1e9, 1) + " ns";
    if (seconds < 1e-3) return fixed(seconds * 1e6, 2) + " us";
    if (seconds < 1.0) return fixed(seconds * 1e3, 2) + " ms";
    return fixed(seconds, 3) + " s";
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int runWithSummary(int argc, char** argv, const Summary& summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CollectingReporter reporter(summary.realTime);
    const char* clock = summary.realTime ? "real" : "CPU";
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    int missed = 0;
    bool anyPrinted = false;
    for (const Pair& pair : summary.pairs) {
        const double subject = reporter.median(pair.subject) / pair.items;
        const double baseline = reporter.median(pair.baseline) / pair.items;
        if (subject < 0 || baseline <= 0) continue;  // filtered out of this run
        if (!anyPrinted) std::printf("\nRatios (median %s time per item, same run):\n", clock);
        anyPrinted = true;
        const double ratio = subject / baseline;
        std::printf("  %-40s %12s  vs %-34s %12s  ratio %6sx", pair.subject.c_str(), readable(subject).c_str(),
                    pair.baseline.c_str(), readable(baseline).c_str(), fixed(ratio, 2).c_str());
        if (pair.maxRatio > 0) {
            const bool met = ratio <= pair.maxRatio;
            missed += !met;
            std::printf("  goal <= %sx: %s", fixed(pair.maxRatio, 2).c_str(), verdict(met));
        }
        std::printf("\n");
    }
    anyPrinted = false;
    for (const TimeGoal& goal : summary.limits) {
        const double seconds = reporter.median(goal.benchmark) / goal.items;
        if (seconds < 0) continue;
        if (!anyPrinted) std::printf("\nTimes (median %s time per item):\n", clock);
        anyPrinted = true;
        std::printf("  %-40s %12s", goal.benchmark.c_str(), readable(seconds).c_str());
        if (goal.maxSeconds > 0) {
            const bool met = seconds <= goal.maxSeconds;
            missed += !met;
            std::printf("  goal <= %s: %s", readable(goal.maxSeconds).c_str(), verdict(met));
        }
        if (!goal.what.empty()) std::printf("  (%s)", goal.what.c_str());
        std::printf("\n");
    }
    std::printf("\nGoals missed: %d\n", missed);
    return reporter.failed() ? 1 : 0;
}

}  // namespace bench
