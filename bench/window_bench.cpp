// The whole wait after a parameter change with automatic refresh on, in the window on Qt's
// offscreen screen: the change handler, the engine, the hand-over to both views and one render
// of each view at its size in the window, beside the fill baseline of the same size. Before the
// benchmarks, the window's peak resident size with a painting of the largest size.
#include "ratio_report.h"
#include "tests/support/temporary_home.h"
#include "ui/support/application.h"
#include "ui/widgets/image_view.h"
#include "ui/window/main_window.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

using namespace brastelin;
using bench::FillBaseline;

TForm1* Window = nullptr;

template <typename Widget> Widget* Control(const char* name) {
    auto* widget = Window->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("The window has no control %s", name);
    }
    return widget;
}

void SetPaintingSize(int width, int height) {
    Control<QSpinBox>("HorSpin")->setValue(width);
    Control<QSpinBox>("VerSpin")->setValue(height);
}

// What the user sees after a change: both views painted once at their size in the window.
struct ViewRenders {
    std::array<ImageView*, 2> views{Control<ImageView>("ResultView"),
                                    Control<ImageView>("PostView")};
    std::array<QImage, 2> screens;

    ViewRenders() {
        for (size_t i = 0; i < views.size(); ++i) {
            screens[i] = QImage(views[i]->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        }
    }
    void Render() {
        for (size_t i = 0; i < views.size(); ++i) {
            views[i]->viewport()->render(&screens[i]);
        }
    }
    bool Show(int width, int height) const {
        return std::ranges::all_of(views, [&](const ImageView* view) {
            return view->Image().width() == width && view->Image().height() == height;
        });
    }
};

// A shape parameter moved back and forth: each move runs the change handler, which paints anew.
void ParameterChange(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    SetPaintingSize(width, height);
    // The same paintings in every run: those of one seed, kept through the changes.
    Control<QCheckBox>("CBKeepLayout")->setChecked(true);
    auto* seed = Control<QLineEdit>("SeedEdit");
    seed->setText(QStringLiteral("1"));
    emit seed->returnPressed();
    QScrollBar* grid = Control<QScrollBar>("GridSize");
    const std::array<int, 2> values{
        grid->value(), grid->value() == grid->maximum() ? grid->value() - 1 : grid->value() + 1};
    ViewRenders renders;
    size_t turn = 0;
    for (auto _ : state) {
        turn = 1 - turn;
        grid->setValue(values[turn]);
        renders.Render();
    }
    if (!renders.Show(width, height)) {
        state.SkipWithError("the views do not show the new painting");
    }
}

// A line of /proc/self/status in kilobytes, 0 where there is none.
long StatusKilobytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(static_cast<qsizetype>(std::strlen(key)))
                .trimmed()
                .split(' ')[0]
                .toLong();
        }
    }
    return 0;
}

// Peak resident size of the window once it has shown paintings of the given size, as canvases
// of that size over what it held after start-up (which includes the start-up painting); then
// again after one edit, for which the Result view takes its copy of the picture.
void ReportPeakMemory(int width, int height) {
    const long startUp = StatusKilobytes("VmRSS:");
    SetPaintingSize(width, height);
    // The second painting replaces one of the same size, as every later one does.
    for (int painting = 0; painting < 2; ++painting) {
        Control<QPushButton>("StartBtn")->click();
        ViewRenders().Render();
    }
    const double canvasKilobytes = static_cast<double>(width) * height * 4 / 1024;
    const auto report = [&](const char* when) {
        const long peak = StatusKilobytes("VmHWM:");
        std::printf("Resident after start-up %ld kB; %s: peak %ld kB, now %ld kB\n"
                    "Peak over start-up: %.2f canvases of %.0f kB (target 3.00)\n\n",
                    startUp, when, peak, StatusKilobytes("VmRSS:"),
                    (peak - startUp) / canvasKilobytes, canvasKilobytes);
    };
    report("with a painting of that size");

    // A recolour at the centre of the Post-process view, in its default mode.
    ImageView* post = Control<ImageView>("PostView");
    const QPoint centre = post->viewport()->rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, post->viewport()->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(post->viewport(), &event);
    }
    ViewRenders().Render();
    report("after one edit");
}

} // namespace

BENCHMARK(FillBaseline)->Args({1200, 800})->Args({4800, 4800})->Apply(bench::MedianOfFive);
BENCHMARK(ParameterChange)->Args({1200, 800})->Args({4800, 4800})->Apply(bench::MedianOfFive);

int main(int argc, char** argv) {
    // A fresh start: the settings file is made anew in a home of the run's own.
    const test::TemporaryHome home;
    if (!home.IsValid()) {
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    Application app(argc, argv);
    TForm1 window;
    Window = &window;
    window.show();
    // A tab's page takes its size in the window when it is first shown; until then PostView
    // would be rendered at a size the user never sees.
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    QCoreApplication::processEvents();

    ReportPeakMemory(4800, 4800);
    return bench::RunWithRatios(argc, argv,
                                {
                                    {"ParameterChange/1200/800", "FillBaseline/1200/800", 0},
                                    {"ParameterChange/4800/4800", "FillBaseline/4800/4800", 1.5},
                                });
}
