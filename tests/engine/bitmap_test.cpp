#include "engine/bitmap32.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(Bitmap32, ReadsOutsideGiveZeroAndWritesOutsideAreIgnored) {
    Bitmap32 bitmap;
    bitmap.Resize(3, 2);
    bitmap.Clear(0xFFFFFFFF);
    bitmap.SetPixel(3, 0, 0x12);
    bitmap.SetPixel(-1, 1, 0x12);
    EXPECT_EQ(bitmap.Pixel(3, 0), 0u);
    EXPECT_EQ(bitmap.Pixel(0, -1), 0u);
    EXPECT_EQ(bitmap.Pixel(2, 1), 0xFFFFFFFFu);
}

} // namespace
} // namespace brastelin
