#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "persistence/bitmap_writer.h"
#include "tests/support/temp_folder.h"

#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(ThirdPartyReaders, QtReadsOurBitmapUpright) {
    test::TempFolder folder;
    RandomSource random(3);
    Painting painting;
    PaintSettings settings;
    painting.PaintWidth = 320;
    painting.PaintHeight = 200;
    painting.GridStep = GridStepOf(settings);
    ASSERT_TRUE(StartBrastelin(painting, settings, random));
    // A mark in the top-left corner that only an upright reading finds there.
    painting.PaintBitmap.FillRect(Rect{0, 0, 5, 3}, 0xFF123456);
    const std::filesystem::path file = folder / "p.bmp";
    WriteBitmapFile(file, painting.PaintBitmap);

    QImageReader reader(QString::fromStdString(file.string()));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    ASSERT_EQ(image.width(), 320);
    ASSERT_EQ(image.height(), 200);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, painting.PaintBitmap.Pixel(x, y) & 0xFFFFFF)
                << x << ", " << y;
        }
    }
}

} // namespace
} // namespace brastelin
