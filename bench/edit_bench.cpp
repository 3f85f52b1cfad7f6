// An edit of the Post-process page and its undo on the largest painting, beside the fill of the
// whole canvas measured in the same run: an edit repaints its area, not the canvas. Then Undo
// and Redo of a new painting, which draw a painting whole. Before the benchmarks, the memory a
// full history of new paintings of the largest size holds.
#include "editor/area_edits.h"
#include "editor/history.h"
#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "engine/seeded_painting.h"
#include "ratio_report.h"

#include <cstdint>
#include <cstdio>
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

PaintSettings FullTableParameters() {
    PaintSettings settings;
    settings.GridSize = 2;
    settings.WidthBar = 1;
    return settings;
}

// The parameters of the first type's paintings with the most areas.
PaintSettings MostAreas() {
    PaintSettings settings;
    settings.GridSize = 2;
    settings.IterBar = 7;
    settings.MinBar = 1;
    settings.WidthBar = 4;
    return settings;
}

// Arguments: width, height, and whether the edge line is kept (1) or removed after each edit.
void RecolourAndUndo(benchmark::State& state) {
    PaintSettings settings = MostAreas();
    settings.CBEdge = state.range(2) == 1;
    auto painting = std::make_unique<Painting>(SeededPainting(
        settings, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), 1));
    const Rect area = painting->Areas[SmallestArea(*painting)];
    const int32_t x = (area.Left + area.Right) / 2;
    const int32_t y = (area.Top + area.Bottom) / 2;
    // A colour the area has not, or the click would be no step.
    const int32_t colour =
        painting->AreaColours[AreaAt(*painting, x, y)] == ColourBlack ? ColourWhite : ColourBlack;
    History history;
    PaintSettings parameters = settings;
    for (auto _ : state) {
        Recolor(*painting, history, settings, colour, x, y);
        history.Undo(*painting, parameters);
        benchmark::DoNotOptimize(painting->PaintBitmap.Bits());
    }
}

// A painting with one of the fullest area tables the program makes: the second type's grid at
// the finest step and the thinnest pen has more cells than the table holds, and is thinned to
// fit.
void FullTablePainting(Painting& painting, int32_t width, int32_t height, RandomSource& random) {
    painting.PaintType = 2;
    painting.PaintWidth = width;
    painting.PaintHeight = height;
    painting.GridStep = GridStepOf(FullTableParameters());
    StartBrastelin(painting, FullTableParameters(), random);
}

// A history full of new paintings of the given size, each replacing the last.
void FillHistory(Painting& painting, History& history, int32_t width, int32_t height) {
    RandomSource random(1);
    FullTablePainting(painting, width, height, random);
    for (int32_t step = 1; step <= HistoryCapacity; ++step) {
        PaintingState replaced = StateOf(painting, FullTableParameters());
        FullTablePainting(painting, width, height, random);
        history.PushPainting(StepKind::NewPainting, std::move(replaced));
    }
}

// Arguments: width and height.
void UndoAndRedoNewPainting(benchmark::State& state) {
    auto painting = std::make_unique<Painting>();
    History history;
    FillHistory(*painting, history, static_cast<int32_t>(state.range(0)),
                static_cast<int32_t>(state.range(1)));
    PaintSettings parameters = FullTableParameters();
    for (auto _ : state) {
        history.Undo(*painting, parameters);
        history.Redo(*painting, parameters);
        benchmark::DoNotOptimize(painting->PaintBitmap.Bits());
    }
}

// The memory of a full history of such paintings, as canvases of that size. The tables are
// kept up to the area count, so even 20 tables of MaxAreas slots would take 0.11 canvases.
void ReportHistoryMemory(int32_t width, int32_t height) {
    auto painting = std::make_unique<Painting>();
    History history;
    FillHistory(*painting, history, width, height);
    const double canvas = static_cast<double>(width) * height * sizeof(Colour32);
    std::printf("History of %d new paintings of %d x %d pixels, %d areas each: %zu kB, "
                "%.3f canvases of %.0f kB (target 1.000)\n\n",
                HistoryCapacity, width, height, painting->AreaCount, history.Bytes() / 1024,
                static_cast<double>(history.Bytes()) / canvas, canvas / 1024);
}

} // namespace

BENCHMARK(FillBaseline)->Args({4800, 4800})->Apply(bench::MedianOfFive);
BENCHMARK(RecolourAndUndo)
    ->Args({4800, 4800, 1})
    ->Args({4800, 4800, 0})
    ->Apply(bench::MedianOfFive);
BENCHMARK(UndoAndRedoNewPainting)->Args({4800, 4800})->Apply(bench::MedianOfFive);

int main(int argc, char** argv) {
    ReportHistoryMemory(4800, 4800);
    return bench::RunWithRatios(
        argc, argv,
        {
            {"RecolourAndUndo/4800/4800/1", "FillBaseline/4800/4800", 0.05},
            {"RecolourAndUndo/4800/4800/0", "FillBaseline/4800/4800", 0.05},
            {"UndoAndRedoNewPainting/4800/4800", "FillBaseline/4800/4800", 0},
        });
}
