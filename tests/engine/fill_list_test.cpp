#include "engine/bitmap32.h"
#include "engine/fill_list.h"
#include "engine/random_source.h"
#include "test_paintings.h"

#include <gtest/gtest.h>
#include <vector>

namespace brastelin {
namespace {

struct Fill {
    Rect rect;
    Colour32 colour;
};

// Overlapping rectangles of every shape, many reaching past the bitmap or lying outside it,
// some empty or inverted, each in a colour of its own so that the order shows.
std::vector<Fill> RandomFills(int32_t width, int32_t height, int32_t count, RandomSource& random) {
    std::vector<Fill> fills;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t left = random.Draw(width + 40) - 20;
        const int32_t top = random.Draw(height + 40) - 20;
        const int32_t right = left + random.Draw(width / 2 + 2) - 1;
        const int32_t bottom = top + random.Draw(height + 2) - 1;
        fills.push_back({Rect{left, top, right, bottom}, 0xFF000000u + static_cast<Colour32>(i)});
    }
    return fills;
}

// The bands hold from one row (a wide bitmap) to the whole bitmap (a small one).
TEST(FillList, PaintsWhatTheFillsPaintOneAfterTheOther) {
    const struct {
        int32_t width, height, count;
    } cases[] = {{30000, 7, 300}, {4800, 60, 400}, {1200, 400, 500}, {37, 23, 200}, {1, 300, 50}};
    for (const auto& c : cases) {
        RandomSource random(static_cast<uint64_t>(c.width) * 7 + c.height);
        const std::vector<Fill> fills = RandomFills(c.width, c.height, c.count, random);
        Bitmap32 oneByOne;
        oneByOne.Resize(c.width, c.height);
        oneByOne.Clear(0xFFFFFFFF);
        Bitmap32 banded = oneByOne;
        FillList list;
        for (const Fill& f : fills) {
            oneByOne.FillRect(f.rect, f.colour);
            list.FillRect(f.rect, f.colour);
        }
        list.PaintInto(banded);
        EXPECT_TRUE(banded == oneByOne) << c.width << " x " << c.height;
        EXPECT_EQ(testing::FalseRepeatMark(banded), -1) << c.width << " x " << c.height;
    }
}

// Fills that cover the whole bitmap paint it without a look at its old pixels, and a rule for
// every row gives what it gives when applied after the painting.
TEST(FillList, PaintsAWholeCoverWithItsRuleForEveryRow) {
    const struct {
        int32_t width, height, count;
    } cases[] = {{4800, 60, 400}, {37, 23, 200}, {1, 300, 50}};
    const auto rule = [](std::span<Colour32> row) { row[0] = row[row.size() / 2]; };
    for (const auto& c : cases) {
        RandomSource random(static_cast<uint64_t>(c.width) * 3 + c.height);
        Bitmap32 expected;
        expected.Resize(c.width, c.height);
        FillList list;
        // The first fill covers everything; the others paint over it.
        list.FillRect({0, 0, c.width, c.height}, 0xFF123456);
        expected.FillRect({0, 0, c.width, c.height}, 0xFF123456);
        for (const Fill& f : RandomFills(c.width, c.height, c.count, random)) {
            expected.FillRect(f.rect, f.colour);
            list.FillRect(f.rect, f.colour);
        }
        expected.TransformRows(rule);

        Bitmap32 painted;
        painted.Resize(c.width, c.height);
        painted.Clear(0xFFFFFFFF);
        list.PaintInto(painted, CanvasCover::Tiled, rule);
        EXPECT_TRUE(painted == expected) << c.width << " x " << c.height;
        EXPECT_EQ(testing::FalseRepeatMark(painted), -1) << c.width << " x " << c.height;
    }
}

// A row where no fill begins or ends repeats the row above, and is known to; where old pixels
// show, only what was known of them before still holds.
TEST(FillList, KnowsTheRowsThatRepeat) {
    FillList band;
    band.FillRect({0, 0, 9, 20}, 0xFF123456);
    band.FillRect({2, 5, 7, 12}, 0xFF654321);
    Bitmap32 tiled;
    tiled.Resize(9, 20);
    band.PaintInto(tiled, CanvasCover::Tiled);
    Bitmap32 partial;
    partial.Resize(9, 20);
    partial.Clear(0xFFFFFFFF);
    partial.SetPixel(0, 15, 0); // rows 15 and 16 no longer known to repeat
    FillList lines;
    lines.FillRect({2, 5, 7, 12}, 0xFF654321);
    lines.PaintInto(partial, CanvasCover::Unknown);
    for (int32_t y = 0; y < 20; ++y) {
        EXPECT_EQ(tiled.RepeatsRowAbove(y), y != 0 && y != 5 && y != 12) << y;
        EXPECT_EQ(partial.RepeatsRowAbove(y), y != 0 && y != 5 && y != 12 && y != 15 && y != 16)
            << y;
    }
}

} // namespace
} // namespace brastelin
