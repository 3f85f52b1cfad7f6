#include "ui/dialogs/about_window.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

// The banner is the program's own painting, and white where the two lines stand.
TEST(AboutPictureTest, PaintsOnTheLeftAndFadesToWhiteOnTheRight) {
    const QImage picture = brastelin::AboutPicture();
    ASSERT_EQ(picture.size(), QSize(375, 87));
    bool coloured = false;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < 150; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            coloured = coloured || (pixel.saturation() > 200 && pixel.value() > 200);
        }
        for (int x = 236; x < picture.width(); ++x) {
            ASSERT_EQ(picture.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        }
    }
    EXPECT_TRUE(coloured);
}
