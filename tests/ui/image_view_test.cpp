#include "ui/image_view.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using brastelin::ImageView;

namespace {

QImage Picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

TEST(ImageView, FitsTheWholePictureCentredAndKeepsFittingWhenResized) {
    ImageView view;
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.SetImage(Picture(40, 10));

    const QSize port = view.viewport()->size();
    EXPECT_DOUBLE_EQ(view.Zoom(), 100.0 * port.width() / 40);
    const int shownHeight = qRound(10 * view.Zoom() / 100);
    EXPECT_EQ(view.ImageOffset(), QPoint(0, (port.height() - shownHeight) / 2));

    view.resize(600, 200);
    EXPECT_DOUBLE_EQ(view.Zoom(), 100.0 * view.viewport()->width() / 40);
}

TEST(ImageView, ScrollsALargePictureAtOneToOne) {
    ImageView view;
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.SetImage(Picture(1000, 800));
    view.SetZoom(100);

    const QSize port = view.viewport()->size();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 1000 - port.width());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 800 - port.height());
    view.horizontalScrollBar()->setValue(120);
    view.verticalScrollBar()->setValue(30);
    EXPECT_EQ(view.ImageOffset(), QPoint(-120, -30));
}
