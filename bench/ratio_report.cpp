#include "ratio_report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>

namespace brastelin::bench {

namespace {

// Remembers the median CPU and wall-clock times of every benchmark (or its one time when it is
// not repeated). CPU time, so that other work on a busy machine counts as little as it can;
// wall-clock time for work spread over threads, and always for a case that asks for real time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median)) {
                continue;
            }
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            // The name without the repetition count: "Type1Fresh/1200/800".
            const std::string name = run.run_name.function_name + '/' + run.run_name.args;
            if (run.run_name.time_type == "real_time") {
                realTimeCases_.insert(name);
            }
            if (median || !cpuSeconds_.contains(name)) {
                cpuSeconds_[name] = run.GetAdjustedCPUTime() / unit;
                realSeconds_[name] = run.GetAdjustedRealTime() / unit;
                for (const auto& [counter, value] : run.counters) {
                    counters_[name + ' ' + counter] = value;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Seconds(const std::string& name, bool wallClock) const {
        const auto& seconds =
            wallClock || realTimeCases_.contains(name) ? realSeconds_ : cpuSeconds_;
        const auto found = seconds.find(name);
        return found == seconds.end() ? 0 : found->second;
    }

    // Zero when the benchmark was filtered out.
    double Counter(const std::string& name, const std::string& counter) const {
        const auto found = counters_.find(name + ' ' + counter);
        return found == counters_.end() ? 0 : found->second.value;
    }

private:
    std::map<std::string, double> cpuSeconds_;
    std::map<std::string, double> realSeconds_;
    std::set<std::string> realTimeCases_;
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

    for (const bool speedUps : {false, true}) {
        bool header = false;
        for (const RatioTarget& t : targets) {
            const double time = reporter.Seconds(t.name, speedUps);
            const double baseline = reporter.Seconds(t.baseline, speedUps);
            if (t.speedUp != speedUps || time == 0 || baseline == 0) {
                continue; // the other kind, or filtered out
            }
            if (!header) {
                std::printf("\n%-34s %10s %10s %7s %7s\n",
                            speedUps ? "speed-up (median wall-clock time)"
                                     : "ratio to the baseline (median time)",
                            "case ms", "base ms", "ratio", "target");
                header = true;
            }
            // A speed-up is the baseline's time over the case's, and must reach its target.
            const double ratio = speedUps ? baseline / time : time / baseline;
            if (t.target > 0) {
                const bool within = speedUps ? ratio >= t.target : ratio <= t.target;
                std::printf("%-34s %10.3f %10.3f %7.2f %7.2f  %s\n", t.name.c_str(), time * 1e3,
                            baseline * 1e3, ratio, t.target,
                            within     ? "within"
                            : speedUps ? "UNDER"
                                       : "OVER");
            } else {
                std::printf("%-34s %10.3f %10.3f %7.2f %7s\n", t.name.c_str(), time * 1e3,
                            baseline * 1e3, ratio, "none");
            }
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
