// The reduced picture of a view beside a baseline measured in the same run: Qt's
// nearest-neighbour scaling of the same image to the same size, which reads far fewer pixels.
#include "ui/widgets/area_sampling.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

QImage Painting(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < side; y += 37) {
        for (int x = 0; x < side; ++x) {
            image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

// A 4800 x 4800 painting fitted into a 600-pixel view, and shown at 90 %; a 1200 x 1200 one
// at 50 %.
void Arguments(benchmark::internal::Benchmark* b) {
    b->Args({4800, 600})->Args({4800, 4320})->Args({1200, 600})->Unit(benchmark::kMillisecond);
}

void NearestNeighbourBaseline(benchmark::State& state) {
    const QImage source = Painting(static_cast<int>(state.range(0)));
    const auto side = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}
BENCHMARK(NearestNeighbourBaseline)->Apply(Arguments);

void AreaSampled(benchmark::State& state) {
    const QImage source = Painting(static_cast<int>(state.range(0)));
    const auto side = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(brastelin::AreaSampled(source, {side, side}));
    }
}
BENCHMARK(AreaSampled)->Apply(Arguments);

} // namespace
