// Runs the registered benchmarks and prints, after Google Benchmark's own
// table, the ratios between each benchmark and its baseline and whether each
// goal is met. A benchmark's figure is its median (Google Benchmark's median
// aggregate over --benchmark_repetitions; the one run without repetitions) of
// its time per item when it has a "per_item" counter, else per iteration:
// CPU time, or real time for a benchmark that uses it. Both sides of a pair
// are measured in one run, on the same machine at the same time.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

// A benchmark measured against another one: ratio = subject / baseline.
struct Pair {
    std::string subject;
    std::string baseline;
    double maxRatio;  // the goal; 0 for none
};

// A benchmark whose median time must stay under a limit.
struct TimeGoal {
    std::string benchmark;
    double maxSeconds;  // 0 for none: only printed
    std::string what;
};

struct Summary {
    std::vector<Pair> pairs;
    std::vector<TimeGoal> limits;
};

// Initializes Google Benchmark with argc/argv, runs, prints the summary.
// Returns the process exit status (0 even when a goal is missed: the figures
// are reported, not enforced; 1 for bad arguments or a benchmark error).
int runWithSummary(int argc, char** argv, const Summary& summary);

}  // namespace bench
