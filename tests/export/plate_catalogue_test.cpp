#include "export/plate_catalogue.h"

#include <gtest/gtest.h>
#include <vector>

namespace brastelin {
namespace {

struct CoverCase {
    int32_t width;
    int32_t height;
    int32_t plates;
};

// The fewest plates, counted by hand.
TEST(PlatesToCover, FindsTheFewestPlatesForSmallRectangles) {
    const CoverCase cases[] = {
        {2, 2, 1}, {9, 1, 2},   {1, 9, 2},   {8, 8, 1},   {8, 6, 1},    {5, 1, 2},  {7, 1, 2},
        {3, 3, 2}, {10, 10, 4}, {16, 16, 4}, {12, 12, 4}, {48, 48, 36}, {32, 1, 4},
    };
    for (const CoverCase& c : cases) {
        EXPECT_EQ(PlatesToCover(c.width, c.height), c.plates) << c.width << " x " << c.height;
    }
}

// Every rectangle of the table and a few beyond it: the plates lie inside, touch no stud twice,
// leave none out and all come from the catalogue.
TEST(CoverRectangle, CoversEveryStudOnceWithCataloguePlates) {
    std::vector<std::pair<int32_t, int32_t>> sizes;
    for (int32_t w = 1; w <= 50; ++w) {
        for (int32_t h = 1; h <= 50; ++h) {
            sizes.emplace_back(w, h);
        }
    }
    sizes.emplace_back(80, 3);
    sizes.emplace_back(100, 150);
    for (const auto& [w, h] : sizes) {
        const Rect rect{5, 7, 5 + w, 7 + h};
        std::vector<PlacedPlate> plates;
        CoverRectangle(rect, plates);
        std::vector<int> covered(static_cast<size_t>(w * h), 0);
        for (const PlacedPlate& plate : plates) {
            const Rect& b = plate.Bounds;
            ASSERT_GE(plate.Size, 0);
            ASSERT_EQ(plate.Size, CatalogueIndex(b.Width(), b.Height()));
            ASSERT_TRUE(b.Left >= rect.Left && b.Top >= rect.Top && b.Right <= rect.Right &&
                        b.Bottom <= rect.Bottom);
            for (int32_t y = b.Top; y < b.Bottom; ++y) {
                for (int32_t x = b.Left; x < b.Right; ++x) {
                    ++covered[static_cast<size_t>((y - rect.Top) * w + (x - rect.Left))];
                }
            }
        }
        for (const int n : covered) {
            ASSERT_EQ(n, 1) << w << " x " << h;
        }
        ASSERT_EQ(static_cast<int32_t>(plates.size()), PlatesToCover(w, h));
    }
}

TEST(CatalogueIndex, TakesEitherOrientationAndRefusesOtherSizes) {
    EXPECT_EQ(CatalogueIndex(8, 2), CatalogueIndex(2, 8));
    EXPECT_GE(CatalogueIndex(6, 4), 0);
    for (const auto& [w, h] : {std::pair{1, 5}, {3, 4}, {2, 5}, {8, 9}, {0, 1}}) {
        EXPECT_EQ(CatalogueIndex(w, h), -1) << w << " x " << h;
    }
}

} // namespace
} // namespace brastelin
