// The window on a screen of twice the pixel density (this binary runs with QT_SCALE_FACTOR=2):
// laid out as at 100 %, with its pictures drawn at the screen's own pixels.
#include "tests/ui/window/window_fixture.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/side_pictures.h"
#include "ui/widgets/swatch.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

using brastelin::SidePictureSize;

class HighDpi : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_EQ(form->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    }
};

// At 200 % a screen of 1600 x 1000 pixels is 800 x 500 to the window, less than it was
// designed for: it opens smaller, with its title bar on the screen.
TEST_F(HighDpi, TheWindowOpensWithinTheScreen) {
    const QRect screen = form->screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(800, 500));
    EXPECT_TRUE(screen.contains(form->frameGeometry()))
        << form->frameGeometry().y() << " + " << form->frameGeometry().height();
}

TEST_F(HighDpi, SidePicturesAreDrawnAtTwiceTheirPixelSize) {
    for (const char* name : {"SizeCtrlBtn", "ShapeCtrlBtn", "ManualCtrlBtn", "GenCtrlBtn"}) {
        auto* button = Find<QToolButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->iconSize(), QSize(SidePictureSize, SidePictureSize)) << name;
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled}) {
            const QPixmap shown = button->icon().pixmap(button->iconSize(), 2.0, mode);
            EXPECT_EQ(shown.size(), QSize(2 * SidePictureSize, 2 * SidePictureSize)) << name;
            EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(SidePictureSize, SidePictureSize));
        }
        // Finer than the 100 % picture doubled: some 2 x 2 device block is not one colour.
        const QImage fine = button->icon().pixmap(button->iconSize(), 2.0).toImage();
        bool detail = false;
        for (int y = 0; y < fine.height() && !detail; y += 2) {
            for (int x = 0; x < fine.width() && !detail; x += 2) {
                detail = fine.pixel(x, y) != fine.pixel(x + 1, y + 1);
            }
        }
        EXPECT_TRUE(detail) << name;
    }
}

TEST_F(HighDpi, EditCursorsAreDrawnAtTwiceTheirPixelSize) {
    auto* post = Find<brastelin::ImageView>("PostView");
    for (const char* mode : {"RBMerge", "RBRecolor"}) {
        QTest::mouseClick(Find<QRadioButton>(mode), Qt::LeftButton);
        const QCursor cursor = post->cursor();
        ASSERT_EQ(cursor.shape(), Qt::BitmapCursor) << mode;
        EXPECT_EQ(cursor.pixmap().size(), QSize(64, 64)) << mode;
        EXPECT_EQ(cursor.pixmap().devicePixelRatio(), 2.0) << mode;
    }
}

TEST_F(HighDpi, SwatchFramesCoverWholeDevicePixels) {
    auto* swatch = Find<brastelin::Swatch>("Shape1");
    const QImage shot = swatch->grab().toImage();
    ASSERT_EQ(shot.size(), swatch->size() * 2);
    const QRgb frame = swatch->palette().color(QPalette::Dark).rgb();
    const QRgb fill = swatch->Colour().rgb();
    const int middle = shot.height() / 2;
    const int right = shot.width() - 1;
    EXPECT_EQ(shot.pixel(0, middle), frame);
    EXPECT_EQ(shot.pixel(1, middle), frame);
    EXPECT_EQ(shot.pixel(2, middle), fill);
    EXPECT_EQ(shot.pixel(right, middle), frame);
    EXPECT_EQ(shot.pixel(right - 1, middle), frame);
    EXPECT_EQ(shot.pixel(right - 2, middle), fill);
    for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, shot.height() - 1),
                          QPoint(right, shot.height() - 1)}) {
        EXPECT_EQ(shot.pixel(corner), frame) << corner.x() << "," << corner.y();
    }
}

TEST_F(HighDpi, ThePaintersPictureKeepsItsLinesSharp) {
    auto* picture = Find<QLabel>("BrastelinImg");
    const QPixmap shown = picture->pixmap();
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    EXPECT_EQ(shown.size(), QSize(280, 280));
    // Every device pixel is one of the painting's colours: nothing blended by scaling.
    const QImage image = shown.toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255) ||
                        pixel == qRgb(255, 0, 0) || pixel == qRgb(0, 0, 255) ||
                        pixel == qRgb(255, 255, 0))
                << x << "," << y << ": " << std::hex << pixel;
        }
    }
}

TEST_F(HighDpi, OneToOneShowsOnePaintingPixelPerDevicePixel) {
    // Single-pixel stripes both ways: any scaling would merge or double them.
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, (x + y) % 2 != 0 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        }
    }
    brastelin::ImageView view;
    view.resize(200, 150);
    view.SetImage(image);
    view.SetZoom(100);
    EXPECT_EQ(view.ViewZoom(), 50);
    const QImage shot = view.viewport()->grab().toImage();
    const QPoint offset = view.ImageOffset() * 2;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(shot.pixel(offset + QPoint(x, y)), image.pixel(x, y)) << x << "," << y;
        }
    }
    // Below 100 % the reduced picture is made at device pixels too: at 50 % each device pixel
    // is the even blend of two red and two blue painting pixels.
    view.SetZoom(50);
    const QImage reduced = view.viewport()->grab().toImage();
    const QPoint reducedOffset = view.ImageOffset() * 2;
    EXPECT_EQ(reduced.pixel(reducedOffset + QPoint(3, 3)), qRgb(128, 0, 128))
        << std::hex << reduced.pixel(reducedOffset + QPoint(3, 3));
}

TEST_F(HighDpi, TheEditorMapsTheMouseToThePaintingPixelUnderItAtOneToOne) {
    WriteSettings("[Settings]\r\nStart defaults=0\r\nWidth=320\r\nHeight=240\r\n");
    OpenWindow();
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    auto* post = Find<brastelin::ImageView>("PostView");
    post->SetZoom(100);
    // Sent straight to the view: QTest's window-level mouse moves halve positions at this scale.
    const QPointF at = post->ImageOffset() + QPoint(50, 40);
    QMouseEvent move(QEvent::MouseMove, at, post->viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(post->viewport(), &move);
    EXPECT_EQ(Text("Label0"), "Position: 100, 80");
}
