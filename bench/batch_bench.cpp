// A batch of paintings made and written by brastelin-render on one job and on one job per
// core: the speed-up, in wall-clock time, measured in the same run. The files go to a folder
// in memory where there is one, so the disk's speed does not count.
#include "ratio_report.h"
#include "tools/render_job.h"
#include "tools/render_options.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace brastelin;

std::filesystem::path OutputFolder() {
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    return base / ("brastelin-batch-bench-" + std::to_string(::getpid()));
}

int32_t Cores() {
    return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

// Arguments: the number of jobs.
void HundredPaintings(benchmark::State& state) {
    const std::filesystem::path folder = OutputFolder();
    const std::string jobs = std::to_string(state.range(0));
    const std::string file = (folder / "painting.bmp").string();
    const std::vector<std::string_view> arguments{
        "--count", "100", "--size", "1200x800", "--seed", "1", "--jobs", jobs, "--bmp", file};
    const RenderOptions options = ParseRenderOptions(arguments);
    std::ostream nowhere(nullptr); // the paintings' lines are no part of the figure
    for (auto _ : state) {
        RenderPaintings(options, nowhere);
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(HundredPaintings)
    ->Arg(1)
    ->Arg(Cores())
    ->UseRealTime()
    ->Apply(brastelin::bench::MedianOfFive);

int main(int argc, char** argv) {
    const std::string cores = std::to_string(Cores());
    return bench::RunWithRatios(
        argc, argv,
        {{"HundredPaintings/" + cores, "HundredPaintings/1", Cores() > 1 ? 1.8 : 0, true}});
}
