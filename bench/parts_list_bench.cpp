// The parts list with its plates for a painting of 24 x 24 baseplates of 48 x 48 studs, to
// compare with the fill baseline of the same size (FillBaseline/1152/1152), and how many plates
// it lays per plate that no cover could do without.
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/seeded_painting.h"
#include "export/parts_list.h"
#include "export/plate_lower_bound.h"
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
    int64_t plates = 0;
    for (auto _ : state) {
        const PartsList parts = MakePartsList(painting->PaintBitmap, painting->Palette, layout);
        plates = parts.PlateTotal;
        benchmark::DoNotOptimize(parts.PlateTotal);
    }
    state.counters[bench::PlatesPerBound] =
        static_cast<double>(plates) /
        static_cast<double>(PlateLowerBound(painting->PaintBitmap, layout));
}

} // namespace

BENCHMARK(PartsListWithPlates)->Args({1152, 1152})->Apply(bench::MedianOfFive);
