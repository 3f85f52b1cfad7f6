#include "engine/bitmap32.h"
#include "export/png_picture.h"
#include "export_paintings.h"
#include "persistence/errors.h"
#include "tests/support/temp_folder.h"

#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(WritePngFile, ReadsBackAsTheBitmapOpaque) {
    test::TempFolder folder;
    auto painting = test::MakeExportPainting(test::PaintingCase{2, 5, false, 8, 130, 70});
    ASSERT_NE(painting, nullptr);
    Bitmap32& bitmap = painting->PaintBitmap;
    bitmap.SetPixel(3, 4, 0x00123456); // a fourth byte of 0 must not make the pixel clear
    const auto file = folder / "p.png";
    WritePngFile(file, bitmap);

    QImageReader reader(QString::fromStdString(file.string()), "png");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_FALSE(image.hasAlphaChannel());
    ASSERT_EQ(image.size(), QSize(130, 70));
    int different = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            different += image.pixel(x, y) != (bitmap.Pixel(x, y) | 0xFF000000u);
        }
    }
    EXPECT_EQ(different, 0);
}

TEST(WritePngFile, NamesTheFileItCannotWriteAndLeavesNothingBehind) {
    test::TempFolder folder;
    Bitmap32 bitmap;
    bitmap.Resize(4, 4);
    bitmap.Clear(0xFFFFFFFF);
    const auto file = folder / "missing" / "p.png";
    try {
        WritePngFile(file, bitmap);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(test::FileCount(folder.Path()), 0u);
    EXPECT_THROW(WritePngFile(folder / "empty.png", Bitmap32{}), FileError);
    EXPECT_EQ(test::FileCount(folder.Path()), 0u);
}

} // namespace
} // namespace brastelin
