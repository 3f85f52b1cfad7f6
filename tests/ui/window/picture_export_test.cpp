#include "engine/painting.h"
#include "tests/ui/window/window_fixture.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

// The picture is the painting as drawn, top row first, under the name with ".bmp".
TEST_F(WindowTest, TheSavedPictureOpensUprightAtThePaintingsSize) {
    Type(Find<QSpinBox>("HorSpin"), 320);
    Type(Find<QSpinBox>("VerSpin"), 208);
    QTest::mouseClick(Find<QPushButton>("StartBtn"), Qt::LeftButton);
    const brastelin::Bitmap32& bitmap = form->ThePainting().PaintBitmap;
    ASSERT_FALSE(bitmap.Empty());

    QTemporaryDir folder;
    fileAnswer = folder.filePath("study.png");
    ClickMenu("Save1");
    EXPECT_FALSE(QFile::exists(folder.filePath("study.png")));

    const QImage picture(folder.filePath("study.bmp"), "BMP");
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.size(), QSize(bitmap.Width(), bitmap.Height()));
    int different = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            different += (picture.pixel(x, y) & 0xFFFFFF) != (bitmap.Pixel(x, y) & 0xFFFFFF);
        }
    }
    EXPECT_EQ(different, 0);
}
