#include "ui/area_sampling.h"
#include "ui/image_view.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using brastelin::ImageView;

namespace {

QImage Picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

// A view of 300 x 200 on the screen.
class ImageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(300, 200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    ImageView view;
};

TEST_F(ImageViewTest, FitsTheWholePictureCentredAndKeepsFittingWhenResized) {
    view.SetImage(Picture(40, 10));

    const QSize port = view.viewport()->size();
    EXPECT_DOUBLE_EQ(view.Zoom(), 100.0 * port.width() / 40);
    const int shownHeight = qRound(10 * view.Zoom() / 100);
    EXPECT_EQ(view.ImageOffset(), QPoint(0, (port.height() - shownHeight) / 2));

    view.resize(600, 200);
    EXPECT_DOUBLE_EQ(view.Zoom(), 100.0 * view.viewport()->width() / 40);
}

TEST_F(ImageViewTest, ScrollsALargePictureAtOneToOne) {
    view.SetImage(Picture(1000, 800));
    view.SetZoom(100);

    const QSize port = view.viewport()->size();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 1000 - port.width());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 800 - port.height());
    view.horizontalScrollBar()->setValue(120);
    view.verticalScrollBar()->setValue(30);
    EXPECT_EQ(view.ImageOffset(), QPoint(-120, -30));
}

namespace {

// White, with one-pixel black lines down and across at the given places.
QImage Lines(QSize size, const QList<int>& columns, const QList<int>& rows) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x : columns) {
        for (int y = 0; y < size.height(); ++y) {
            image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    for (int y : rows) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

QImage Shown(ImageView& view) {
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(AreaSampled, EachTargetPixelIsTheAverageOfTheAreaItCovers) {
    // Three source pixels on two target pixels: the middle one is split between them.
    QImage source(3, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(30, 0, 255));
    source.setPixel(1, 0, qRgb(90, 0, 255));
    source.setPixel(2, 0, qRgb(150, 255, 255));
    const QImage across = brastelin::AreaSampled(source, QSize(2, 1));
    EXPECT_EQ(across.pixel(0, 0), qRgb((2 * 30 + 90) / 3, 0, 255));
    EXPECT_EQ(across.pixel(1, 0), qRgb((90 + 2 * 150) / 3, (2 * 255 + 1) / 3, 255));

    // One black column in four, down to one pixel, and the same turned on its side.
    EXPECT_EQ(brastelin::AreaSampled(Lines({4, 4}, {1}, {}), {1, 1}).pixel(0, 0),
              qRgb(191, 191, 191));
    EXPECT_EQ(brastelin::AreaSampled(Lines({4, 4}, {}, {3}), {1, 1}).pixel(0, 0),
              qRgb(191, 191, 191));
    // The same size copies the image.
    const QImage lines = Lines({9, 7}, {2, 5}, {3});
    EXPECT_EQ(brastelin::AreaSampled(lines, lines.size()), lines);
}

// Nearest-neighbour sampling at 25 % would keep only every fourth column and row, and lose
// most one-pixel lines.
TEST_F(ImageViewTest, ScaledDownEveryOnePixelLineStaysVisible) {
    const QList<int> columns{5, 37, 70, 101, 222, 398};
    const QList<int> rows{9, 50, 131, 266};
    view.SetImage(Lines({400, 300}, columns, rows));
    view.SetZoom(25);

    const QImage shown = Shown(view);
    const QPoint offset = view.ImageOffset();
    const int clearRow = offset.y() + 180 / 4;    // between lines 131 and 266
    const int clearColumn = offset.x() + 160 / 4; // between lines 101 and 222
    EXPECT_EQ(qGray(shown.pixel(clearColumn, clearRow)), 255);
    for (int x : columns) {
        EXPECT_LT(qGray(shown.pixel(offset.x() + x / 4, clearRow)), 230) << "column " << x;
    }
    for (int y : rows) {
        EXPECT_LT(qGray(shown.pixel(clearColumn, offset.y() + y / 4)), 230) << "row " << y;
    }
}

TEST_F(ImageViewTest, EnlargedEveryPixelIsASharpBlock) {
    QImage checker(20, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            checker.setPixel(x, y, (x + y) % 2 != 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 0));
        }
    }
    view.SetImage(checker);
    view.SetZoom(300);

    const QImage shown = Shown(view);
    const QPoint offset = view.ImageOffset();
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(shown.pixel(offset + QPoint(x, y)), checker.pixel(x / 3, y / 3))
                << x << ", " << y;
        }
    }
}

// The reduced picture is kept per zoom, so it must be made anew when the pixels change.
TEST_F(ImageViewTest, ShowsChangedPixelsAtTheSameZoom) {
    QImage own = Picture(400, 300);
    QImage wrapped(own.bits(), own.width(), own.height(), own.bytesPerLine(), QImage::Format_RGB32);
    view.SetImage(wrapped);
    view.SetZoom(50);
    const QPoint centre = view.ImageOffset() + QPoint(100, 75);
    ASSERT_EQ(Shown(view).pixel(centre), qRgb(255, 0, 0));

    own.fill(Qt::blue); // the view's image shares these pixels
    view.ImageChanged();
    EXPECT_EQ(Shown(view).pixel(centre), qRgb(0, 0, 255));

    view.SetImage(Picture(400, 300));
    EXPECT_EQ(Shown(view).pixel(centre), qRgb(255, 0, 0));
}

TEST_F(ImageViewTest, CtrlWheelZoomsAboutTheMouse) {
    view.SetImage(Picture(1000, 800));
    view.SetWheelZoom(true);
    view.SetZoom(100);
    view.SetScrollPosition({100, 100});
    QList<double> zooms;
    QObject::connect(&view, &ImageView::ZoomChanged, [&zooms](double zoom) { zooms.append(zoom); });

    const auto wheel = [this](QPoint at, int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    const QPoint mouse(150, 60);
    const auto imagePoint = [this, mouse] {
        return QPointF(mouse - view.ImageOffset()) * 100 / view.Zoom();
    };
    const QPointF under = imagePoint();
    wheel(mouse, 120, Qt::ControlModifier);
    EXPECT_EQ(view.Zoom(), 150);
    EXPECT_NEAR(imagePoint().x(), under.x(), 1);
    EXPECT_NEAR(imagePoint().y(), under.y(), 1);
    wheel(mouse, -120, Qt::ControlModifier);
    wheel(mouse, -120, Qt::ControlModifier);
    EXPECT_EQ(view.Zoom(), 75);
    EXPECT_EQ(zooms, (QList<double>{150, 100, 75}));

    // Without Ctrl the wheel scrolls.
    wheel(mouse, -120, {});
    EXPECT_EQ(view.Zoom(), 75);
}
