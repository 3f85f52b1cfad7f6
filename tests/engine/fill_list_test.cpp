#include "engine/bitmap32.h"
#include "engine/fill_list.h"
#include "engine/random_source.h"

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
    }
}

} // namespace
} // namespace brastelin
