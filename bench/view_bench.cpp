// The views' reduction of the largest painting over a sweep of zooms, beside a baseline
// measured in the same run: one fill of the painting's canvas. Once with the rows the bitmap
// knows to repeat, as the views have it, and once with the rows compared, as for a picture of
// which nothing is known.
#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "export/bitmap_image.h"
#include "ratio_report.h"
#include "ui/widgets/area_sampling.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace brastelin;
using bench::FillBaseline;

constexpr int Side = 4800;

// The second type with a fine grid and a thin pen: many lines, each row repeated least.
const Painting& FinePainting() {
    static const std::unique_ptr<Painting> painting = [] {
        PaintSettings s;
        s.GridSize = 8;
        s.WidthBar = 1;
        s.MinBar = 10;
        s.MaxCellBar = 40;
        s.CBEdge = true;
        s.CBRandom = false;
        auto p = std::make_unique<Painting>();
        p->PaintType = 2;
        p->PaintWidth = p->PaintHeight = Side;
        p->GridStep = GridStepOf(s);
        RandomSource random(1);
        StartBrastelin(*p, s, random);
        return p;
    }();
    return *painting;
}

// 99 %, 90 %, 75 %, 50 %, 33 %, 10 %, and fitted into a view of 600 pixels.
const std::vector<int> Sides{4752, 4320, 3600, 2400, 1584, 480, 600};

void Sweep(benchmark::internal::Benchmark* b) {
    for (int side : Sides) {
        b->Args({side});
    }
    b->Apply(bench::MedianOfFive);
}

void Reduce(benchmark::State& state, bool rowsKnown) {
    const Painting& p = FinePainting();
    const QImage source = SharedImageOf(p.PaintBitmap);
    PaintingTraits traits{p.PenColour, {}};
    if (rowsKnown) {
        traits.repeatedRows = p.PaintBitmap.RepeatedRows();
    }
    const auto side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(AreaSampled(source, {side, side}, traits));
    }
}

void ReducedForView(benchmark::State& state) {
    Reduce(state, true);
}
void ReducedRowsCompared(benchmark::State& state) {
    Reduce(state, false);
}

} // namespace

BENCHMARK(FillBaseline)->Args({Side, Side})->Apply(bench::MedianOfFive);
BENCHMARK(ReducedForView)->Apply(Sweep);
BENCHMARK(ReducedRowsCompared)->Apply(Sweep);

int main(int argc, char** argv) {
    std::vector<bench::RatioTarget> targets;
    const std::string fill = "FillBaseline/" + std::to_string(Side) + "/" + std::to_string(Side);
    for (const char* name : {"ReducedForView/", "ReducedRowsCompared/"}) {
        for (int side : Sides) {
            // Fitted, the reduction must stay well within the wait for a new painting.
            targets.push_back({name + std::to_string(side), fill, side == 600 ? 1.5 : 2.0});
        }
    }
    return bench::RunWithRatios(argc, argv, targets);
}
