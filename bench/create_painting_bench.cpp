// The create-painting command beside a baseline measured in the same run: one std::fill of as
// many 32-bit pixels as the painting has. Each painting is compared to the fill of its size.
#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "ratio_report.h"
#include "tests/support/fresh_settings.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>

namespace {

using namespace brastelin;
using bench::FillBaseline;
using test::FreshSettings;

void CreatePainting(benchmark::State& state, PaintSettings settings, int paintType) {
    auto painting = std::make_unique<Painting>();
    painting->PaintWidth = static_cast<int32_t>(state.range(0));
    painting->PaintHeight = static_cast<int32_t>(state.range(1));
    painting->GridStep = GridStepOf(settings);
    painting->PaintType = static_cast<uint8_t>(paintType);
    RandomSource random(1);
    for (auto _ : state) {
        StartBrastelin(*painting, settings, random);
        benchmark::DoNotOptimize(painting->PaintBitmap.Bits());
    }
}

void Type1Fresh(benchmark::State& state) {
    CreatePainting(state, FreshSettings(), 1);
}

void Type1DeepMerged(benchmark::State& state) {
    PaintSettings s = FreshSettings();
    s.IterBar = 7;
    s.CBMerge = true;
    CreatePainting(state, s, 1);
}

void Type2Fresh(benchmark::State& state) {
    CreatePainting(state, FreshSettings(), 2);
}

// A fine grid on the largest canvas: about a hundred lines each way.
void Type2FineGrid(benchmark::State& state) {
    PaintSettings s = FreshSettings();
    s.WidthBar = 4;
    s.GridSize = 8;
    CreatePainting(state, s, 2);
}

} // namespace

BENCHMARK(FillBaseline)
    ->Args({1200, 800})
    ->Args({1152, 1152})
    ->Args({4800, 4800})
    ->Apply(bench::MedianOfFive);
BENCHMARK(Type1Fresh)->Args({1200, 800})->Apply(bench::MedianOfFive);
BENCHMARK(Type1DeepMerged)->Args({4800, 4800})->Apply(bench::MedianOfFive);
BENCHMARK(Type2Fresh)->Args({1200, 800})->Apply(bench::MedianOfFive);
BENCHMARK(Type2FineGrid)->Args({4800, 4800})->Apply(bench::MedianOfFive);

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {
            {"Type1Fresh/1200/800", "FillBaseline/1200/800", 2.0},
            {"Type1DeepMerged/4800/4800", "FillBaseline/4800/4800", 2.0},
            {"Type2Fresh/1200/800", "FillBaseline/1200/800", 1.5},
            {"Type2FineGrid/4800/4800", "FillBaseline/4800/4800", 1.5},
            {"PartsListWithPlates/1152/1152", "FillBaseline/1152/1152", 10.0},
            {"StackedProject/4800/4800", "FillBaseline/4800/4800", 4.0},
            {"TiledProject/4800/4800", "FillBaseline/4800/4800", 10.0},
            {"ZeroWidthProject/4800/4800", "FillBaseline/4800/4800", 30.0},
        },
        {{"PartsListWithPlates/1152/1152", bench::PlatesPerBound, 1.15}});
}
