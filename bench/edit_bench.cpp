// An edit of the Post-process page and its undo on the largest painting, beside the fill of the
// whole canvas measured in the same run: an edit repaints its area, not the canvas.
#include "editor/area_edits.h"
#include "editor/history.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/seeded_painting.h"
#include "ratio_report.h"

#include <cstdint>
#include <memory>

namespace {

using namespace brastelin;
using bench::FillBaseline;

// The smallest live area: the kind of cell a user touches up.
int32_t SmallestArea(const Painting& p) {
    int32_t best = 0;
    int64_t bestSurface = INT64_MAX;
    for (int32_t n = 1; n <= p.AreaCount; ++n) {
        const Rect& a = p.Areas[n];
        const int64_t surface = int64_t{a.Width()} * a.Height();
        if (IsLive(a) && a.Width() > 2 && a.Height() > 2 && surface < bestSurface) {
            best = n;
            bestSurface = surface;
        }
    }
    return best;
}

// Arguments: width, height, and whether the edge line is kept (1) or removed after each edit.
void RecolourAndUndo(benchmark::State& state) {
    PaintSettings settings;
    settings.GridSize = 2;
    settings.IterBar = 7;
    settings.MinBar = 1;
    settings.WidthBar = 4;
    settings.CBEdge = state.range(2) == 1;
    auto painting = std::make_unique<Painting>(SeededPainting(
        settings, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), 1));
    const Rect area = painting->Areas[SmallestArea(*painting)];
    const int32_t x = (area.Left + area.Right) / 2;
    const int32_t y = (area.Top + area.Bottom) / 2;
    History history;
    for (auto _ : state) {
        Recolor(*painting, history, settings, ColourBlack, x, y);
        ApplyHistory(*painting, history, settings);
        benchmark::DoNotOptimize(painting->PaintBitmap.Bits());
    }
}

} // namespace

BENCHMARK(FillBaseline)->Args({4800, 4800})->Apply(bench::MedianOfFive);
BENCHMARK(RecolourAndUndo)
    ->Args({4800, 4800, 1})
    ->Args({4800, 4800, 0})
    ->Apply(bench::MedianOfFive);

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {
                                    {"RecolourAndUndo/4800/4800/1", "FillBaseline/4800/4800", 0.05},
                                    {"RecolourAndUndo/4800/4800/0", "FillBaseline/4800/4800", 0.05},
                                });
}
