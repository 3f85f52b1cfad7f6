#include "engine/bitmap32.h"
#include "persistence/bitmap_writer.h"
#include "persistence/errors.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace brastelin {
namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

TEST(BitmapWriter, HeaderOfA1200By800Picture) {
    const auto header = BitmapHeader(1200, 800);
    EXPECT_EQ(
        std::string(header.begin(), header.end()),
        Bytes({'B', 'M', 0x36, 0x98, 0x3A, 0x00, 0, 0, 0,    0,    54,   0,    0, 0, // 3 840 054
               40,  0,   0,    0,    0xB0, 0x04, 0, 0, 0xE0, 0xFC, 0xFF, 0xFF,       // 1200, -800
               1,   0,   32,   0,    0,    0,    0, 0, 0x00, 0x98, 0x3A, 0x00,       // 3 840 000
               0,   0,   0,    0,    0,    0,    0, 0, 0,    0,    0,    0,    0, 0, 0, 0}));
}

TEST(BitmapWriter, WritesThePixelsUnchangedTopRowFirst) {
    test::TempFolder folder;
    Bitmap32 bitmap;
    bitmap.Resize(2, 2);
    bitmap.Clear(0xFFFFFFFF);
    bitmap.SetPixel(0, 0, 0xFFFF0000); // red, from a fill
    bitmap.SetPixel(1, 0, 0x00000000); // an outline pixel: top byte 0
    bitmap.SetPixel(0, 1, 0xFF0000FF); // blue
    WriteBitmapFile(folder / "p.bmp", bitmap);
    const std::string file = test::ReadBytes(folder / "p.bmp");
    ASSERT_EQ(file.size(), 54u + 16u);
    EXPECT_EQ(file.substr(54), Bytes({0, 0, 0xFF, 0xFF, 0, 0, 0, 0,                // top row
                                      0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})); // bottom
}

TEST(BitmapWriter, AFullPictureHasTheSizeOfItsHeaderAndPixels) {
    test::TempFolder folder;
    Bitmap32 bitmap;
    bitmap.Resize(1200, 800);
    bitmap.Clear(0xFFFFFFFF);
    WriteBitmapFile(folder / "p.bmp", bitmap);
    EXPECT_EQ(std::filesystem::file_size(folder / "p.bmp"), 3840054u);
}

TEST(BitmapWriter, AFailedSaveKeepsThePreviousFileAndLeavesNothingBehind) {
    test::TempFolder folder;
    Bitmap32 bitmap;
    EXPECT_THROW(WriteBitmapFile(folder / "empty.bmp", bitmap), FileError);
    bitmap.Resize(4, 4);
    bitmap.Clear(0xFF000000);
    EXPECT_THROW(WriteBitmapFile(folder / "missing" / "p.bmp", bitmap), FileError);
    test::WriteBytes(folder / "old.bmp", "previous");
    ::chmod((folder / "old.bmp").c_str(), 0444);
    EXPECT_THROW(WriteBitmapFile(folder / "old.bmp", bitmap), FileError);
    EXPECT_EQ(test::ReadBytes(folder / "old.bmp"), "previous");
    EXPECT_EQ(test::FileCount(folder.Path()), 1u);
}

} // namespace
} // namespace brastelin
