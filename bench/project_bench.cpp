// Opening a project beside the fill of its canvas: the stack of 22 000 areas over the whole of a
// 4800 x 4800 canvas that once froze the window for minutes (now refused while it is read), and
// the largest painting a project may hold, 22 000 areas that tile that canvas, with the widest
// pen, read and redrawn. Zero-width areas, which cover no pixel, still get lines of their own.
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/painting_redraw.h"
#include "persistence/errors.h"
#include "persistence/project_data.h"
#include "persistence/project_reader.h"
#include "persistence/project_writer.h"
#include "ratio_report.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace brastelin;

constexpr int32_t Side = 4800;
constexpr int32_t Areas = MaxAreas;

PaintSettings WidestPen() {
    PaintSettings settings;
    settings.WidthBar = 39; // odd: each area also gets the extra line
    return settings;
}

// A project of `Areas` areas on the largest canvas, each given its rectangle by `area`.
std::string ProjectOf(const std::function<Rect(int32_t)>& area) {
    auto painting = std::make_unique<Painting>();
    painting->PaintWidth = Side;
    painting->PaintHeight = Side;
    painting->AreaCount = Areas;
    for (int32_t slot = 1; slot <= Areas; ++slot) {
        painting->Areas[slot] = area(slot - 1);
        painting->AreaColours[slot] = ColourRed + slot % 5;
    }
    return ProjectText(ProjectDataOf(*painting, WidestPen()));
}

void OpenProject(benchmark::State& state, const std::string& text) {
    auto painting = std::make_unique<Painting>();
    for (auto _ : state) {
        try {
            PaintSettings settings = WidestPen();
            ApplyProject(ParseProject(text, "bench.xml"), *painting, settings);
            RedrawPainting(*painting, settings);
        } catch (const FileFormatError&) {
            // refused, as it must be
        }
        benchmark::DoNotOptimize(painting->PaintBitmap.Bits());
    }
}

void StackedProject(benchmark::State& state) {
    static const std::string text = ProjectOf([](int32_t) { return Rect{0, 0, Side, Side}; });
    OpenProject(state, text);
}

// 110 columns of 200 rows.
void TiledProject(benchmark::State& state) {
    static const std::string text = ProjectOf([](int32_t i) {
        const int32_t column = i / 200;
        const int32_t row = i % 200;
        return Rect{column * Side / 110, row * Side / 200, (column + 1) * Side / 110,
                    (row + 1) * Side / 200};
    });
    OpenProject(state, text);
}

void ZeroWidthProject(benchmark::State& state) {
    static const std::string text = ProjectOf([](int32_t i) {
        const int32_t x = i % Side;
        return Rect{x, 0, x, Side};
    });
    OpenProject(state, text);
}

} // namespace

BENCHMARK(StackedProject)->Args({Side, Side})->Apply(brastelin::bench::MedianOfFive);
BENCHMARK(TiledProject)->Args({Side, Side})->Apply(brastelin::bench::MedianOfFive);
BENCHMARK(ZeroWidthProject)->Args({Side, Side})->Apply(brastelin::bench::MedianOfFive);
