#include "engine/bitmap32.h"
#include "engine/random_source.h"
#include "test_paintings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brastelin {
namespace {

using testing::FalseRepeatMark;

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

std::vector<int32_t> RepeatingRows(const Bitmap32& b) {
    std::vector<int32_t> rows;
    for (int32_t y = 0; y < b.Height(); ++y) {
        if (b.RepeatsRowAbove(y)) {
            rows.push_back(y);
        }
    }
    return rows;
}

// What each change leaves known: the rows inside a change still repeat, those at its edges
// no longer do.
TEST(Bitmap32, KnowsWhichRowsRepeatTheRowAbove) {
    const struct {
        std::string change;
        void (*apply)(Bitmap32&);
        std::vector<int32_t> repeating;
    } cases[] = {
        {"nothing", [](Bitmap32&) {}, {1, 2, 3, 4, 5, 6, 7}},
        {"fill rows 2 .. 4",
         [](Bitmap32& b) {
             b.FillRect({1, 2, 3, 5}, 7);
         },
         {1, 3, 4, 6, 7}},
        {"fill past the bottom",
         [](Bitmap32& b) {
             b.FillRect({0, 6, 9, 20}, 7);
         },
         {1, 2, 3, 4, 5, 7}},
        {"pixel on row 3", [](Bitmap32& b) { b.SetPixel(1, 3, 7); }, {1, 2, 5, 6, 7}},
        {"rows 5 .. 7 from row 1", [](Bitmap32& b) { b.CopyRows(1, 5, 7); }, {1, 2, 3, 4, 6, 7}},
        {"rows 0 .. 1 from outside", [](Bitmap32& b) { b.CopyRows(-1, 0, 1); }, {1, 3, 4, 5, 6, 7}},
        {"every row alike",
         [](Bitmap32& b) { b.TransformRows([](auto row) { row[0] = 9; }); },
         {1, 2, 3, 4, 5, 6, 7}},
        {"row 4 written anew",
         [](Bitmap32& b) { b.WriteRow(4, std::vector<Colour32>(5), false); },
         {1, 2, 3, 6, 7}},
        {"row 4 written as row 3",
         [](Bitmap32& b) { b.WriteRow(4, std::vector<Colour32>(5, 0xFFFFFFFF), true); },
         {1, 2, 3, 4, 6, 7}},
        {"resized", [](Bitmap32& b) { b.Resize(5, 8); }, {}},
    };
    for (const auto& c : cases) {
        Bitmap32 bitmap;
        bitmap.Resize(5, 8);
        bitmap.Clear(0xFFFFFFFF);
        c.apply(bitmap);
        EXPECT_EQ(RepeatingRows(bitmap), c.repeating) << c.change;
        EXPECT_EQ(FalseRepeatMark(bitmap), -1) << c.change;
    }
}

// Many changes one after the other, each marking what it may break: no mark ever lies.
TEST(Bitmap32, RowsMarkedAsRepeatingDoRepeatAfterAnyChanges) {
    RandomSource random(5);
    Bitmap32 bitmap;
    bitmap.Resize(23, 41);
    bitmap.Clear(0xFF000000);
    for (int step = 0; step < 2000; ++step) {
        const int32_t y = random.Draw(45) - 2;
        const auto colour = static_cast<Colour32>(random.Draw(3));
        switch (random.Draw(5)) {
        case 0:
            bitmap.FillRect({random.Draw(25) - 1, y, random.Draw(25), y + random.Draw(12)}, colour);
            break;
        case 1:
            bitmap.SetPixel(random.Draw(23), y, colour);
            break;
        case 2:
            bitmap.CopyRows(y, random.Draw(41), random.Draw(41));
            break;
        case 3:
            bitmap.TransformRows([](std::span<Colour32> row) { row[0] = row[row.size() - 1]; });
            break;
        default:
            bitmap.Clear(colour);
            break;
        }
        ASSERT_EQ(FalseRepeatMark(bitmap), -1) << "step " << step;
    }
}

} // namespace
} // namespace brastelin
