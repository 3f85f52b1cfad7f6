#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "export/bitmap_image.h"
#include "ui/widgets/area_sampling.h"
#include "ui/widgets/image_view.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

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
    const QImage across = brastelin::AreaSampled(source, QSize(2, 1)).Image();
    EXPECT_EQ(across.pixel(0, 0), qRgb((2 * 30 + 90) / 3, 0, 255));
    EXPECT_EQ(across.pixel(1, 0), qRgb((90 + 2 * 150) / 3, (2 * 255 + 1) / 3, 255));

    // One black column in four, down to one pixel, and the same turned on its side.
    EXPECT_EQ(brastelin::AreaSampled(Lines({4, 4}, {1}, {}), {1, 1}).Image().pixel(0, 0),
              qRgb(191, 191, 191));
    EXPECT_EQ(brastelin::AreaSampled(Lines({4, 4}, {}, {3}), {1, 1}).Image().pixel(0, 0),
              qRgb(191, 191, 191));
    // White stays white however many rows fall on one target pixel.
    QImage tall(3, 5000, QImage::Format_RGB32);
    tall.fill(Qt::white);
    EXPECT_EQ(brastelin::AreaSampled(tall, {1, 1}).Image().pixel(0, 0), qRgb(255, 255, 255));
    // The same size copies the image.
    const QImage lines = Lines({9, 7}, {2, 5}, {3});
    EXPECT_EQ(brastelin::AreaSampled(lines, lines.size()).Image(), lines);
}

namespace {

// The average of the area a target pixel covers, worked out pixel by pixel in exact fractions
// and rounded half up: the definition the sampler must meet.
QRgb DirectAverage(const QImage& source, QSize target, int tx, int ty) {
    const int64_t width = source.width();
    const int64_t height = source.height();
    std::array<int64_t, 3> total{};
    for (int64_t y = 0; y < height; ++y) {
        // Overlap of [y * th, (y + 1) * th) with [ty * height, (ty + 1) * height).
        const int64_t down =
            std::max<int64_t>(0, std::min((y + 1) * target.height(), (ty + 1) * height) -
                                     std::max(y * target.height(), ty * height));
        for (int64_t x = 0; down > 0 && x < width; ++x) {
            const int64_t across =
                std::max<int64_t>(0, std::min((x + 1) * target.width(), (tx + 1) * width) -
                                         std::max(x * target.width(), tx * width));
            const QRgb pixel = source.pixel(static_cast<int>(x), static_cast<int>(y));
            total[0] += qRed(pixel) * down * across;
            total[1] += qGreen(pixel) * down * across;
            total[2] += qBlue(pixel) * down * across;
        }
    }
    const int64_t area = width * height;
    return qRgb(static_cast<int>((total[0] + area / 2) / area),
                static_cast<int>((total[1] + area / 2) / area),
                static_cast<int>((total[2] + area / 2) / area));
}

QImage Noise(QSize size, uint32_t seed) {
    QImage image(size, QImage::Format_RGB32);
    uint32_t state = seed;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // Mostly the extremes, where a lost or doubled part shows most.
            const uint32_t bits = state >> 8;
            image.setPixel(x, y,
                           (bits & 3) == 0   ? bits | 0xFF000000u
                           : (bits & 4) != 0 ? qRgb(255, 255, 255)
                                             : qRgb(0, 0, 0));
        }
    }
    return image;
}

} // namespace

// Sizes with whole and split rows and columns, targets of one pixel, runs of rows longer than
// sixteen bits can sum at once, and odd widths for the tail of a row.
TEST(AreaSampled, MeetsTheDirectAverage) {
    struct Case {
        QSize source;
        QSize target;
    };
    const Case cases[] = {
        {{70, 50}, {13, 9}}, {{70, 50}, {69, 49}}, {{70, 50}, {35, 25}}, {{17, 600}, {3, 1}},
        {{301, 3}, {1, 2}},  {{37, 41}, {37, 41}}, {{5, 1000}, {5, 3}},  {{1, 1}, {1, 1}},
    };
    for (const Case& test : cases) {
        const QImage source = Noise(test.source, static_cast<uint32_t>(test.source.width()));
        QImage expected(test.target, QImage::Format_RGB32);
        for (int y = 0; y < test.target.height(); ++y) {
            for (int x = 0; x < test.target.width(); ++x) {
                expected.setPixel(x, y, DirectAverage(source, test.target, x, y));
            }
        }
        EXPECT_EQ(brastelin::AreaSampled(source, test.target).Image(), expected)
            << test.source.width() << " x " << test.source.height() << " to " << test.target.width()
            << " x " << test.target.height();
    }
}

namespace {

using brastelin::Painting;

std::unique_ptr<Painting> PenOnePainting(uint8_t type, int32_t width, int32_t height,
                                         uint64_t seed) {
    brastelin::PaintSettings s;
    s.WidthBar = 1;
    s.GridSize = 4;
    s.IterBar = 6;
    s.MinBar = 1;
    s.CBEdge = true;
    s.CBRandom = false;
    auto painting = std::make_unique<Painting>();
    painting->PaintType = type;
    painting->PaintWidth = width;
    painting->PaintHeight = height;
    painting->GridStep = brastelin::GridStepOf(s);
    brastelin::RandomSource random(seed);
    EXPECT_TRUE(brastelin::StartBrastelin(*painting, s, random));
    return painting;
}

// Within half of the way from the line colour to any other colour, as a pixel of the line
// colour at half strength or more is.
bool LineDominated(QRgb pixel, QRgb line) {
    return std::abs(qRed(pixel) - qRed(line)) <= 128 &&
           std::abs(qGreen(pixel) - qGreen(line)) <= 128 &&
           std::abs(qBlue(pixel) - qBlue(line)) <= 128;
}

// The target pixels of one source pixel's column or row: the one it starts in.
int TargetOf(int source, int sourceSize, int targetSize) {
    return static_cast<int>(int64_t{source} * targetSize / sourceSize);
}

} // namespace

// A pen-1 painting reduced for the screen: every line of the model is an unbroken run of
// pixels of the line colour at half strength or more, whatever colours it parts, and where no
// line reaches, the pixels are the exact averages.
TEST(AreaSampled, KeepsEveryLineOfAPaintingVisible) {
    const struct {
        uint8_t type;
        int32_t width, height;
        uint64_t seed;
    } paintings[] = {{1, 900, 700, 1}, {1, 640, 960, 2}, {2, 800, 600, 3}, {2, 1000, 500, 4}};
    for (const auto& c : paintings) {
        const auto painting = PenOnePainting(c.type, c.width, c.height, c.seed);
        const Painting& p = *painting;
        const QImage source = brastelin::SharedImageOf(p.PaintBitmap);
        const QRgb line = p.PenColour;
        // Where the line pixels are, summed from the top left, to tell which target pixels
        // cover one.
        std::vector<int> lines((c.width + 1) * (c.height + 1), 0);
        const auto linesAt = [&](int x, int y) -> int& { return lines[y * (c.width + 1) + x]; };
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                linesAt(x + 1, y + 1) = linesAt(x, y + 1) + linesAt(x + 1, y) - linesAt(x, y) +
                                        ((source.pixel(x, y) ^ line) & 0xFFFFFF ? 0 : 1);
            }
        }
        for (const int percent : {10, 25, 50}) {
            const QSize target(c.width * percent / 100, c.height * percent / 100);
            const QImage shown =
                brastelin::AreaSampled(source, target, {line, p.PaintBitmap.RepeatedRows()})
                    .Image();
            const QImage averages = brastelin::AreaSampled(source, target).Image();
            const std::string where = "type " + std::to_string(c.type) + ", seed " +
                                      std::to_string(c.seed) + ", " + std::to_string(percent) +
                                      " %";
            // The lines of every live area: columns Left and Right, rows Top and Bottom.
            const auto expectRun = [&](int x0, int y0, int x1, int y1) {
                for (int ty = TargetOf(y0, c.height, target.height());
                     ty <= TargetOf(y1, c.height, target.height()); ++ty) {
                    for (int tx = TargetOf(x0, c.width, target.width());
                         tx <= TargetOf(x1, c.width, target.width()); ++tx) {
                        ASSERT_TRUE(LineDominated(shown.pixel(tx, ty), line))
                            << where << ": line " << x0 << "," << y0 << " - " << x1 << "," << y1
                            << " at " << tx << "," << ty;
                    }
                }
            };
            for (int32_t slot = 1; slot <= p.AreaCount; ++slot) {
                const brastelin::Rect& a = p.Areas[slot];
                if (brastelin::IsLive(a)) {
                    expectRun(a.Left, a.Top, a.Left, std::min(a.Bottom, c.height - 1));
                    expectRun(std::min(a.Right, c.width - 1), a.Top, std::min(a.Right, c.width - 1),
                              std::min(a.Bottom, c.height - 1));
                    expectRun(a.Left, a.Top, std::min(a.Right, c.width - 1), a.Top);
                    expectRun(a.Left, std::min(a.Bottom, c.height - 1),
                              std::min(a.Right, c.width - 1), std::min(a.Bottom, c.height - 1));
                }
            }
            for (int ty = 0; ty < target.height(); ++ty) {
                const int top = ty * c.height / target.height();
                const int bottom = ((ty + 1) * c.height + target.height() - 1) / target.height();
                for (int tx = 0; tx < target.width(); ++tx) {
                    const int left = tx * c.width / target.width();
                    const int right = ((tx + 1) * c.width + target.width() - 1) / target.width();
                    const int covered = linesAt(right, bottom) - linesAt(left, bottom) -
                                        linesAt(right, top) + linesAt(left, top);
                    if (covered == 0) {
                        ASSERT_EQ(shown.pixel(tx, ty), averages.pixel(tx, ty))
                            << where << " at " << tx << "," << ty;
                    } else {
                        ASSERT_TRUE(LineDominated(shown.pixel(tx, ty), line))
                            << where << " at " << tx << "," << ty;
                    }
                }
            }
        }
    }
}

// The mix for a pixel that lines cover in part, worked out by hand: half line colour, half the
// average of the rest; a pixel lines cover half of or more is the plain average.
TEST(AreaSampled, MixesTheLineColourAtHalfStrengthOrMore) {
    const QRgb line = qRgb(0, 0, 40);
    QImage source(4, 2, QImage::Format_RGB32);
    source.fill(qRgb(255, 0, 0));
    source.setPixel(0, 0, line); // one line pixel in the left four
    source.setPixel(3, 0, line); // two line pixels and a blue one on the right
    source.setPixel(3, 1, line);
    source.setPixel(2, 1, qRgb(0, 0, 255));
    const QImage shown = brastelin::AreaSampled(source, {2, 1}, {line, {}}).Image();
    // Left: the rest is red; (0 + 255) / 2, (0 + 0) / 2, (40 + 0) / 2.
    EXPECT_EQ(shown.pixel(0, 0), qRgb(128, 0, 20));
    // Right: half of it is line, so the plain average: (255 + 0) / 4, 0, (40 * 2 + 255) / 4.
    EXPECT_EQ(shown.pixel(1, 0), qRgb(64, 0, 84));
    // The same image without a line colour, and at its own size, is the plain average.
    EXPECT_EQ(brastelin::AreaSampled(source, {2, 1}).Image().pixel(0, 0), qRgb(191, 0, 10));
    EXPECT_EQ(brastelin::AreaSampled(source, source.size(), {line, {}}).Image(), source);
}

// Rows said to repeat are taken on trust and not read again; rows not said to are compared.
TEST(AreaSampled, TakesTheRowsItIsToldRepeat) {
    QImage source(6, 6, QImage::Format_RGB32);
    source.fill(qRgb(255, 255, 255));
    for (int x = 0; x < 6; ++x) {
        source.setPixel(x, 3, qRgb(0, 0, 0));
    }
    const std::vector<uint8_t> nothingKnown(6, 0);
    const std::vector<uint8_t> row3RepeatsRow2{0, 1, 1, 1, 0, 1};
    EXPECT_EQ(brastelin::AreaSampled(source, {3, 3}, {{}, nothingKnown}).Image(),
              brastelin::AreaSampled(source, {3, 3}).Image());
    // Told so, the reduction takes row 3 for white.
    EXPECT_EQ(brastelin::AreaSampled(source, {3, 3}, {{}, row3RepeatsRow2}).Image().pixel(0, 1),
              qRgb(255, 255, 255));
}

// Every zoom step below 100 % of a painting is kept within the memory of the painting itself,
// the one used last longest, and what does not fit makes room by the ones used longest ago.
TEST(ReducedPictures, KeepsEveryZoomOfAPaintingWithinItsOwnMemory) {
    const auto painting = PenOnePainting(2, 1200, 1200, 5);
    const QImage source = brastelin::SharedImageOf(painting->PaintBitmap);
    const brastelin::PaintingTraits traits{painting->PenColour,
                                           painting->PaintBitmap.RepeatedRows()};
    const auto room = static_cast<size_t>(source.sizeInBytes());
    brastelin::ReducedPictures kept;
    const QList<int> steps{75, 67, 50, 33, 25, 20, 15, 10, 7, 5, 3, 2, 1};
    const auto sizeAt = [](int percent) { return QSize(12 * percent, 12 * percent); };
    for (int percent : steps) {
        kept.Add(sizeAt(percent), brastelin::AreaSampled(source, sizeAt(percent), traits), room);
    }
    for (int percent : steps) {
        const brastelin::ReducedPicture* found = kept.Find(sizeAt(percent));
        ASSERT_NE(found, nullptr) << percent;
        EXPECT_EQ(found->Size(), sizeAt(percent));
    }
    // A room for two: the one found last stays, the older goes.
    brastelin::ReducedPictures two;
    const QImage noise = Noise({40, 40}, 3);
    const auto add = [&](int side) {
        two.Add({side, side}, brastelin::AreaSampled(noise, {side, side}), 2 * 30 * 30 * 4);
    };
    add(30);
    add(29);
    ASSERT_NE(two.Find({30, 30}), nullptr);
    add(28);
    EXPECT_NE(two.Find({30, 30}), nullptr);
    EXPECT_EQ(two.Find({29, 29}), nullptr);
    EXPECT_NE(two.Find({28, 28}), nullptr);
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

// Two views of one bitmap, as the Result and Post-process views: the one that kept its copy
// goes on showing the old pixels after the other's changed, also at another size.
TEST_F(ImageViewTest, AViewThatKeptItsCopyIsNotReachedByChangesToTheSharedPixels) {
    QImage own = Picture(400, 300);
    const QImage wrapped(own.bits(), own.width(), own.height(), own.bytesPerLine(),
                         QImage::Format_RGB32);
    for (const QSize otherSize : {view.size(), QSize(200, 150)}) {
        own.fill(Qt::red);
        ImageView other;
        other.resize(otherSize);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        view.SetImage(wrapped);
        other.ShareImage(view);
        const auto centre = [](ImageView& shown) {
            return Shown(shown).pixel(shown.viewport()->rect().center());
        };
        ASSERT_EQ(centre(view), qRgb(255, 0, 0));
        ASSERT_EQ(centre(other), qRgb(255, 0, 0));

        view.TakeOwnCopy();
        own.fill(Qt::blue);
        other.ImageChanged();
        EXPECT_EQ(centre(other), qRgb(0, 0, 255)) << otherSize.width();
        EXPECT_EQ(centre(view), qRgb(255, 0, 0)) << otherSize.width();
        // The copy is taken once: later changes do not reach the view either, also when it
        // reduces its picture anew.
        view.TakeOwnCopy();
        own.fill(Qt::green);
        other.ImageChanged();
        view.SetZoom(25);
        EXPECT_EQ(centre(view), qRgb(255, 0, 0)) << otherSize.width();
        view.SetAutoFit(true);
    }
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
