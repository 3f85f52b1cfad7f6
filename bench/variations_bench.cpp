// Tools > Variations on Qt's offscreen screen: from opening the window until all twelve
// thumbnails of 1200 x 800 paintings are in and the window is drawn, in wall-clock time, since
// the paintings are made on every core. Beside it, one create-painting of the same size and
// parameters, measured in the same run.
#include "engine/create_painting.h"
#include "engine/painting.h"
#include "ratio_report.h"
#include "tests/support/fresh_settings.h"
#include "ui/dialogs/variations_window.h"

#include <QApplication>
#include <QImage>
#include <cstdint>
#include <memory>

namespace {

using namespace brastelin;

constexpr int Width = 1200;
constexpr int Height = 800;

void CreatePainting(benchmark::State& state) {
    auto painting = std::make_unique<Painting>();
    painting->PaintWidth = Width;
    painting->PaintHeight = Height;
    const PaintSettings settings = test::FreshSettings();
    painting->GridStep = GridStepOf(settings);
    uint64_t seed = 1;
    for (auto _ : state) {
        StartBrastelin(*painting, settings, seed++);
        benchmark::DoNotOptimize(painting->PaintBitmap.Bits());
    }
}

void Variations(benchmark::State& state) {
    uint64_t seed = 1;
    const auto next = [&seed] {
        Variation variation;
        variation.Settings = test::FreshSettings();
        variation.Width = Width;
        variation.Height = Height;
        variation.Seed = seed++;
        return variation;
    };
    for (auto _ : state) {
        auto window = std::make_unique<VariationsWindow>(next);
        window->show();
        while (window->Pending() > 0) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QImage screen(window->size(), QImage::Format_ARGB32_Premultiplied);
        window->render(&screen);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(CreatePainting)->Apply(bench::MedianOfFive);
BENCHMARK(Variations)->Apply(bench::MedianOfFive)->UseRealTime();

// The offscreen screen says of every new window that it cannot pass on size hints, which
// only buries the figures.
QtMessageHandler QtMessages = nullptr;

void QuietAboutSizeHints(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (!message.contains(QStringLiteral("propagateSizeHints"))) {
        QtMessages(type, context, message);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QtMessages = qInstallMessageHandler(QuietAboutSizeHints);
    QApplication app(argc, argv);
    // Twelve paintings on two cores alone would take six; the rest is the window's own.
    return bench::RunWithRatios(argc, argv, {{"Variations/", "CreatePainting/", 100.0}});
}
