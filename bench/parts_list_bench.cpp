// The parts list with its plates for a painting of 24 x 24 baseplates of 48 x 48 studs, to
// compare with the fill baseline of the same size (FillBaseline/1152/1152).
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/seeded_painting.h"
#include "export/parts_list.h"
#include "ratio_report.h"
#include "tests/support/fresh_settings.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace brastelin;

constexpr int FortyEightStuds = 2;

void PartsListWithPlates(benchmark::State& state) {
    const auto painting = std::make_unique<Painting>(
        SeededPainting(test::FreshSettings(), static_cast<int32_t>(state.range(0)),
                       static_cast<int32_t>(state.range(1)), 1));
    const PlateLayout layout =
        LayoutOf(FortyEightStuds, painting->PaintWidth, painting->PaintHeight);
    double ratio = 0;
    for (auto _ : state) {
        const PartsList parts = MakePartsList(painting->PaintBitmap, painting->Palette, layout);
        ratio = parts.PlateRatio();
        benchmark::DoNotOptimize(parts.PlateTotal);
    }
    state.counters["PlatesPerLowerBound"] = ratio;
}

} // namespace

BENCHMARK(PartsListWithPlates)->Args({1152, 1152})->Apply(bench::MedianOfFive);
