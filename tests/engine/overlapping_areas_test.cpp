#include "engine/overlapping_areas.h"
#include "engine/random_source.h"

#include <gtest/gtest.h>
#include <vector>

namespace brastelin {
namespace {

using Pair = std::optional<std::pair<size_t, size_t>>;

TEST(OverlappingAreas, FindsAreasThatSharePixelsButNotThoseThatShareALine) {
    struct Case {
        const char* what;
        std::vector<Rect> areas;
        Pair found;
    } cases[] = {
        {"none", {}, std::nullopt},
        {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 10, 20, 20}}, std::nullopt},
        {"one column across", {{0, 0, 10, 10}, {9, 0, 20, 10}}, Pair{{0, 1}}},
        {"one row across", {{0, 10, 20, 20}, {0, 0, 20, 11}}, Pair{{0, 1}}},
        {"the same rectangle", {{5, 5, 6, 6}, {0, 0, 4, 4}, {5, 5, 6, 6}}, Pair{{0, 2}}},
        {"inside another", {{0, 0, 100, 100}, {40, 40, 60, 60}}, Pair{{0, 1}}},
        {"crossing", {{0, 40, 100, 60}, {40, 0, 60, 100}}, Pair{{0, 1}}},
        {"overlapping the run above",
         {{0, 0, 10, 10}, {0, 20, 10, 30}, {5, 8, 6, 12}},
         Pair{{0, 2}}},
        {"after others have left", {{0, 0, 5, 5}, {5, 0, 9, 9}, {6, 8, 7, 20}}, Pair{{1, 2}}},
        {"dead and empty ones",
         {EmptyArea, EmptyArea, {3, 0, 3, 10}, {0, 0, 10, 10}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindOverlappingAreas(c.areas), c.found) << c.what;
    }
}

// Any two rectangles that share a pixel must be found, whatever the order of the list.
TEST(OverlappingAreas, AgreesWithComparingEveryPair) {
    RandomSource random(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<Rect> areas;
        const int count = 1 + random.Draw(12);
        for (int i = 0; i < count; ++i) {
            const int32_t left = random.Draw(40);
            const int32_t top = random.Draw(40);
            areas.push_back({left, top, left + random.Draw(12), top + random.Draw(12)});
        }
        bool anyPair = false;
        for (size_t a = 0; a < areas.size(); ++a) {
            for (size_t b = a + 1; b < areas.size(); ++b) {
                const Rect& p = areas[a];
                const Rect& q = areas[b];
                anyPair |= p.Width() > 0 && p.Height() > 0 && q.Width() > 0 && q.Height() > 0 &&
                           p.Left < q.Right && q.Left < p.Right && p.Top < q.Bottom &&
                           q.Top < p.Bottom;
            }
        }
        const Pair found = FindOverlappingAreas(areas);
        ASSERT_EQ(found.has_value(), anyPair) << "round " << round;
        if (found) {
            const Rect& p = areas[found->first];
            const Rect& q = areas[found->second];
            EXPECT_LT(found->first, found->second);
            EXPECT_TRUE(p.Left < q.Right && q.Left < p.Right && p.Top < q.Bottom &&
                        q.Top < p.Bottom)
                << "round " << round;
        }
    }
}

} // namespace
} // namespace brastelin
