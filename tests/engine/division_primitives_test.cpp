/*
 * Checks the small helpers that area division is built from: where RandomPlace cuts a side, the
 * single-precision values that DivisionRatio, MaxAspect and MinSide derive from PaintSettings, how
 * CheckRatio rejoins over-long children, and how ShellSort and InvertVectors reorder areas by
 * size. Each test sets only the PaintSettings bars it needs, derives values through the same
 * helpers, and compares exact results. Area and size tables are read from slot 1 on, and slot 0 of
 * the sort vectors keeps its value.
 */
#include "engine/check_ratio.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_place.h"
#include "engine/shell_sort.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace brastelin {
namespace {

// One RandomPlace case: the side length, whether the cut is measured from the far end, the ratio
// bar in tenths (30 is 3.0), the grid step and the expected cut.
struct PlaceCase {
    int32_t length;
    bool fromEnd;
    int32_t ratioBar;
    int32_t gridStep;
    int32_t expected;
};

TEST(RandomPlace, CutsAtTheRatioAndSnapsDownToTheGrid) {
    const PlaceCase cases[] = {
        {100, false, 30, 8, 32}, // 33.33 -> 33 -> 32
        {100, true, 30, 8, 64},  // 66.67 -> 67 -> 64
        {96, false, 30, 32, 32}, // a multiple of the grid stays
        {96, true, 30, 32, 64},
        {10, false, 30, 32, 0},  // a side shorter than about d x grid gives 0
        {49, true, 28, 4, 28},   // 2.8f is below 2.8: 31.4999997 rounds to 31, not 32
        {90, false, 40, 4, 20},  // 22.5 rounds half to even: 22, then 20
        {250, false, 40, 4, 60}, // 62.5 -> 62 -> 60
        {35, true, 28, 4, 20},   // 22.5000002 -> 22 -> 20
    };
    // Each case gets fresh settings, so only RatioBar differs from the defaults; the message names
    // the failing case.
    for (const PlaceCase& c : cases) {
        PaintSettings s;
        s.RatioBar = c.ratioBar;
        EXPECT_EQ(RandomPlace(c.length, c.fromEnd, DivisionRatio(s), c.gridStep), c.expected)
            << c.length << (c.fromEnd ? " from end" : " from start") << ", ratio " << c.ratioBar;
    }
}

// Sweeps every ratio bar from 25 to 40 and grid size from 2 to 32 over 300 lengths starting at
// MinSide, from both ends. A cut of 0 or of the full length would leave an empty child, so each
// cut must land strictly inside.
TEST(RandomPlace, StaysInsideEverySideOfAtLeastMinSide) {
    for (int32_t ratioBar = 25; ratioBar <= 40; ++ratioBar) {
        for (int32_t gridSize = 2; gridSize <= 32; ++gridSize) {
            PaintSettings s;
            s.RatioBar = ratioBar;
            s.GridSize = gridSize;
            const int32_t minSide = MinSide(s, GridStepOf(s));
            for (int32_t length = minSide; length < minSide + 300; ++length) {
                for (bool fromEnd : {false, true}) {
                    const int32_t r = RandomPlace(length, fromEnd, DivisionRatio(s), GridStepOf(s));
                    ASSERT_GT(r, 0) << length;
                    ASSERT_LT(r, length) << length;
                }
            }
        }
    }
}

// 26 becomes 2.6 as a float, which widens to 2.5999999046325684 rather than the double 2.6;
// MaxAspect likewise equals 2.7f exactly, so both values are held as floats.
TEST(DerivedValues, HoldRatiosInSinglePrecision) {
    PaintSettings s;
    s.RatioBar = 26;
    EXPECT_EQ(static_cast<double>(DivisionRatio(s)), 2.5999999046325684);
    s.MaxCellBar = 27;
    EXPECT_EQ(static_cast<double>(MaxAspect(s)), static_cast<double>(2.7f));
}

// MinSide is the ratio times the grid step, rounded half to even: 3.3 x 5 = 16.5 gives 16, 3.5 x 5
// = 17.5 gives 18, and 2.7 x 4 = 10.8 gives 11.
TEST(DerivedValues, MinSideRoundsTheTenthHalfToEven) {
    struct {
        int32_t ratioBar, gridStep, expected;
    } const cases[] = {
        {30, 32, 96}, {25, 4, 10},   {27, 4, 11},
        {33, 4, 13},  {40, 64, 256}, {33, 5, 16}, // 16.5 goes to the even 16
        {35, 5, 18},                              // 17.5 goes to the even 18
    };
    for (const auto& c : cases) {
        PaintSettings s;
        s.RatioBar = c.ratioBar;
        EXPECT_EQ(MinSide(s, c.gridStep), c.expected) << c.ratioBar << " x " << c.gridStep;
    }
}

// Four children as CheckRatio finds them and as they must be afterwards. Orientation 1 lays them
// out as a left pair (1, 2) and a right pair (3, 4), orientation 2 as a top pair and a bottom
// pair; a joined pair leaves its second slot EmptyArea.
struct RatioCase {
    const char* what;
    int32_t orientation;
    Rect children[4];
    Rect expected[4];
};

// MaxCellBar 40 sets the limit to 4.0. A child of 80 x 20 is exactly 4 and stays; one of 81 x 20
// is 4.05, so its pair is joined while the other pair keeps its split.
TEST(CheckRatio, JoinsAPairOnlyWhenAChildIsLongerThanTheLimit) {
    const Rect E = EmptyArea;
    const RatioCase cases[] = {
        {"80 x 20 is exactly the limit: kept",
         1,
         {{0, 0, 80, 20}, {0, 20, 80, 60}, {80, 0, 140, 40}, {80, 40, 140, 60}},
         {{0, 0, 80, 20}, {0, 20, 80, 60}, {80, 0, 140, 40}, {80, 40, 140, 60}}},
        {"81 x 20 is above the limit: left column joined",
         1,
         {{0, 0, 81, 20}, {0, 20, 81, 60}, {81, 0, 141, 40}, {81, 40, 141, 60}},
         {{0, 0, 81, 60}, E, {81, 0, 141, 40}, {81, 40, 141, 60}}},
        {"narrow bottom-right child: right column rejoined, left stays split",
         1,
         {{0, 0, 50, 50}, {0, 50, 50, 100}, {50, 0, 60, 90}, {50, 90, 60, 100}},
         {{0, 0, 50, 50}, {0, 50, 50, 100}, {50, 0, 60, 100}, E}},
        {"tall top-right child in a row split: top row joined",
         2,
         {{0, 0, 10, 50}, {10, 0, 60, 50}, {0, 50, 30, 100}, {30, 50, 60, 100}},
         {{0, 0, 60, 50}, E, {0, 50, 30, 100}, {30, 50, 60, 100}}},
        {"both rows too thin: both joined",
         2,
         {{0, 0, 5, 50}, {5, 0, 60, 50}, {0, 50, 55, 100}, {55, 50, 60, 100}},
         {{0, 0, 60, 50}, E, {0, 50, 60, 100}, E}},
    };
    for (const RatioCase& c : cases) {
        auto p = std::make_unique<Painting>();
        // The children sit in the four slots right after base, where CheckRatio looks for them; 8
        // is just a slot with room behind it.
        const int32_t base = 8;
        for (int i = 0; i < 4; ++i) {
            p->Areas[base + 1 + i] = c.children[i];
        }
        PaintSettings s;
        s.MaxCellBar = 40;
        CheckRatio(*p, base, c.orientation, MaxAspect(s));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p->Areas[base + 1 + i], c.expected[i]) << c.what << ", child " << i + 1;
        }
    }
}

// The keys 5 at index 1 and at index 3 end in that order, and the index vector moves with the
// keys, so each sorted key still names its source slot.
TEST(ShellSort, LeavesEqualKeysInTheOrderOfItsGaps) {
    std::vector<int32_t> keys{0, 5, 3, 5, 1};
    std::vector<int32_t> index{0, 1, 2, 3, 4};
    ShellSort(keys, index, 4);
    EXPECT_EQ(keys, (std::vector<int32_t>{0, 1, 3, 5, 5}));
    EXPECT_EQ(index, (std::vector<int32_t>{0, 4, 2, 1, 3}));
}

TEST(ShellSort, SortsLongListsAndKeepsKeysWithTheirIndex) {
    const int32_t n = 5000;
    std::vector<int32_t> keys(n + 1);
    std::vector<int32_t> index(n + 1);
    for (int32_t i = 1; i <= n; ++i) {
        // 7919 times i modulo 613 gives at most 613 distinct keys for 5000 slots, so most keys
        // repeat.
        keys[i] = (i * 7919) % 613; // many equal keys
        index[i] = i;
    }
    const std::vector<int32_t> original = keys;
    ShellSort(keys, index, n);
    // Ascending keys alone could come from any shuffle of the index; checking each key against
    // original[index[i]] proves the index followed every move.
    for (int32_t i = 1; i <= n; ++i) {
        ASSERT_EQ(keys[i], original[index[i]]);
        if (i > 1) {
            ASSERT_LE(keys[i - 1], keys[i]);
        }
    }
}

// Sizes 5, 3, 5, 1 sort ascending to slots 4, 2, 1, 3. InvertVectors reverses that order, so the
// areas come out as r3, r1, r2, r4: largest first, the two 5s in reversed order, and AreaSizes
// reordered alongside.
TEST(InvertVectors, PutsTheLargestFirstAndReversesEqualKeys) {
    auto p = std::make_unique<Painting>();
    p->AreaCount = 4;
    const Rect r1{0, 0, 5, 1}, r2{0, 1, 3, 2}, r3{0, 2, 5, 3}, r4{0, 3, 1, 4};
    p->Areas[1] = r1;
    p->Areas[2] = r2;
    p->Areas[3] = r3;
    p->Areas[4] = r4;
    p->AreaSizes = std::vector<int32_t>(MaxAreas + 1, 0);
    p->AreaSizes[1] = 5;
    p->AreaSizes[2] = 3;
    p->AreaSizes[3] = 5;
    p->AreaSizes[4] = 1;
    std::vector<int32_t> index{0, 1, 2, 3, 4};
    ShellSort(p->AreaSizes, index, 4);
    InvertVectors(*p, index);
    EXPECT_EQ(p->Areas[1], r3);
    EXPECT_EQ(p->Areas[2], r1);
    EXPECT_EQ(p->Areas[3], r2);
    EXPECT_EQ(p->Areas[4], r4);
    EXPECT_EQ(p->AreaSizes[1], 5);
    EXPECT_EQ(p->AreaSizes[3], 3);
    EXPECT_EQ(p->AreaSizes[4], 1);
}

} // namespace
} // namespace brastelin
