#pragma once

// What every benchmark program here shares: the baseline, one std::fill of as many 32-bit
// pixels as a painting has, and a report of each case's time as a ratio to the baseline of its
// size, measured in the same run, beside the ratio it must stay within.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace brastelin::bench {

// Arguments: width and height in pixels.
void FillBaseline(benchmark::State& state);

// Milliseconds, and the median of five repetitions, as the targets were set.
void MedianOfFive(benchmark::internal::Benchmark* benchmark);

struct RatioTarget {
    std::string name;     // a benchmark with its arguments, "Type1Fresh/1200/800"
    std::string baseline; // the fill of the same size, "FillBaseline/1200/800"
    double target;        // the ratio the case must stay within; 0 where it has none
    // A speed-up instead: the baseline's time over the case's, in wall-clock time, which must
    // reach the target.
    bool speedUp = false;
};

// A figure a benchmark reports as a counter rather than a time, and the most it may be.
struct CounterTarget {
    std::string name;    // a benchmark with its arguments, "PartsListWithPlates/1152/1152"
    std::string counter; // "PlatesPerLowerBound"
    double target;
};

// Plates the parts list lays per plate that no cover could do without.
inline constexpr const char* PlatesPerBound = "PlatesPerLowerBound";

// Runs the registered benchmarks, repeated, and prints the ratios of the median CPU times
// (wall-clock times for speed-ups, and for cases that use real time) after the usual table, then
// the counters beside their targets. Benchmarks never fail a build: the answer is 0 whatever the
// figures.
int RunWithRatios(int argc, char** argv, const std::vector<RatioTarget>& targets,
                  const std::vector<CounterTarget>& counters = {});

} // namespace brastelin::bench
