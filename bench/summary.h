// Runs the registered benchmarks and prints, after Google Benchmark's own
// table, the ratios between each benchmark and its baseline and whether each
// goal is met. Ratios use the median CPU time (or real time) of the repetitions of one run,
// so both sides of a pair were measured on the same machine at the same time.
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
    int items = 1;    // texts or values per iteration, on both sides: times are shown per item
};

// A benchmark whose median time per iteration must stay under a limit.
struct TimeGoal {
    std::string benchmark;
    double maxSeconds;  // 0 for none: only printed
    std::string what;
    int items = 1;      // values per iteration: the time and the limit are per item
};

struct Summary {
    std::vector<Pair> pairs;
    std::vector<TimeGoal> limits;
    // Wall-clock instead of CPU time: for work that waits on more than one
    // thread, such as a window's painting.
    bool realTime = false;
};

// Initializes Google Benchmark with argc/argv, runs, prints the summary.
// Returns the process exit status (0 even when a goal is missed: the figures
// are reported, not enforced; 1 for bad arguments or a benchmark error).
int runWithSummary(int argc, char** argv, const Summary& summary);

}  // namespace bench
