#include "ratio_report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>

namespace brastelin::bench {

namespace {

// Remembers the median CPU time of every benchmark (or its one time when it is not repeated).
// CPU time, so that other work on a busy machine counts as little as it can; wall-clock time for
// a benchmark that asks for it (UseRealTime), whose work is spread over threads.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median)) {
                continue;
            }
            const bool wallClock = run.run_name.time_type == "real_time";
            const double seconds =
                (wallClock ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
            // The name without the repetition count: "Type1Fresh/1200/800".
            const std::string name = run.run_name.function_name + '/' + run.run_name.args;
            if (median || !seconds_.contains(name)) {
                seconds_[name] = seconds;
                for (const auto& [counter, value] : run.counters) {
                    counters_[name + ' ' + counter] = value;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Seconds(const std::string& name) const {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? 0 : found->second;
    }

    // Zero when the benchmark was filtered out.
    double Counter(const std::string& name, const std::string& counter) const {
        const auto found = counters_.find(name + ' ' + counter);
        return found == counters_.end() ? 0 : found->second.value;
    }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, benchmark::Counter> counters_;
};

} // namespace

void FillBaseline(benchmark::State& state) {
    const auto pixels = static_cast<size_t>(state.range(0)) * static_cast<size_t>(state.range(1));
    std::vector<uint32_t> buffer(pixels);
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.end(), 0xFFFFFFFFu);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}

void MedianOfFive(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

int RunWithRatios(int argc, char** argv, const std::vector<RatioTarget>& targets,
                  const std::vector<CounterTarget>& counters) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-34s %10s %10s %7s %7s\n", "ratio to the baseline (median time)", "case ms",
                "base ms", "ratio", "target");
    for (const RatioTarget& t : targets) {
        const double time = reporter.Seconds(t.name);
        const double fill = reporter.Seconds(t.baseline);
        if (time == 0 || fill == 0) {
            continue; // filtered out
        }
        const double ratio = time / fill;
        if (t.target > 0) {
            std::printf("%-34s %10.3f %10.3f %7.2f %7.2f  %s\n", t.name.c_str(), time * 1e3,
                        fill * 1e3, ratio, t.target, ratio <= t.target ? "within" : "OVER");
        } else {
            std::printf("%-34s %10.3f %10.3f %7.2f %7s\n", t.name.c_str(), time * 1e3, fill * 1e3,
                        ratio, "none");
        }
    }
    for (const CounterTarget& c : counters) {
        const double value = reporter.Counter(c.name, c.counter);
        if (value != 0) {
            std::printf("%-34s %21s %7.3f %7.2f  %s\n", c.name.c_str(), c.counter.c_str(), value,
                        c.target, value <= c.target ? "within" : "OVER");
        }
    }
    return 0;
}

} // namespace brastelin::bench
