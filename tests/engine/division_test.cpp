/*
 * Tests the four-way division of a painting: whether and how SplitArea splits one slot, how
 * DivideFourWay fills the slot table to a given depth, and how StartBrastelin handles paintings
 * too small to divide. Slots form a tree in which the children of slot j are 4j+1 to 4j+4, so
 * every child has a higher number than its parent. The property tests run eight parameter sets
 * with twelve seeds each. They check that the live areas tile the frame, stand on the grid, and
 * come only from parents that met the SplitRules given by SplitRulesOf.
 */
#include "engine/create_painting.h"
#include "engine/division.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "test_paintings.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brastelin {
namespace {

using testing::LiveAreas;
using testing::MakePainting;
using testing::TilesFrame;

// Splits one area by itself: true when slot j gave way to children.
bool Splits(const Rect& area, const SplitRules& rules) {
    // Slot 3 is used so its children land in 13 to 16, and a fixed seed keeps the cuts repeatable;
    // the first child, slot 13, shows whether the split took place.
    auto p = std::make_unique<Painting>();
    const int32_t j = 3;
    p->Areas[j] = area;
    RandomSource random(7);
    SplitArea(*p, j, rules, random);
    return IsLive(p->Areas[4 * j + 1]);
}

TEST(SplitArea, NeedsASurfaceStrictlyAboveTheThresholdAndBothSidesAtMinSide) {
    PaintSettings s;
    s.MinBar = 10;
    s.RatioBar = 30;
    s.GridSize = 16;
    auto p = MakePainting(1000, 1000, s);
    const SplitRules rules = SplitRulesOf(s, *p);
    ASSERT_EQ(rules.splitThreshold, 20000.0);
    ASSERT_EQ(rules.minSide, 96);
    // 100 x 200 = 20000 is not above the threshold, while 101 x 200 = 20200 is; a side of 95 fails
    // the minimum of 96 even with a surface of 380000.
    const struct {
        Rect area;
        bool splits;
    } cases[] = {
        {{0, 0, 100, 200}, false}, // surface equal to the threshold
        {{0, 0, 101, 200}, true},  // more than the threshold
        {{0, 0, 95, 4000}, false}, // 95 wide: never split, whatever its surface
        {{0, 0, 96, 4000}, true},  {{0, 0, 4000, 95}, false}, {EmptyArea, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Splits(c.area, rules), c.splits)
            << c.area.Left << "," << c.area.Top << "," << c.area.Right << "," << c.area.Bottom;
    }
}

// A square, a tall and a wide area are each split as slot 1, whose first two children are slots 5
// and 6; their shared edges show which way the straight line ran.
TEST(SplitArea, PutsTheStraightLineAcrossTheLongerSideAndHorizontallyForSquares) {
    PaintSettings s;
    s.MaxCellBar = 80;
    s.GridSize = 2;
    auto p = MakePainting(1000, 1000, s);
    const SplitRules rules = SplitRulesOf(s, *p);
    for (const Rect area : {Rect{0, 0, 400, 400}, Rect{0, 0, 300, 400}, Rect{0, 0, 400, 300}}) {
        // A fresh generator for each area, so each split starts from the same seed.
        RandomSource random(3);
        p->Areas[1] = area;
        SplitArea(*p, 1, rules, random);
        // Equal height and width count as horizontal, so the square takes the first branch.
        const bool horizontalFirst = area.Height() >= area.Width();
        const Rect& first = p->Areas[5];
        const Rect& second = p->Areas[6];
        if (horizontalFirst) {
            // Top row: children 1 and 2 side by side above the straight line.
            EXPECT_EQ(first.Top, second.Top);
            EXPECT_EQ(first.Bottom, second.Bottom);
            EXPECT_EQ(first.Right, second.Left);
        } else {
            // Left column: children 1 and 2 above each other left of the straight line.
            EXPECT_EQ(first.Left, second.Left);
            EXPECT_EQ(first.Right, second.Right);
            EXPECT_EQ(first.Bottom, second.Top);
        }
    }
}

TEST(DivideFourWay, UsesTheSlotsOfItsDepth) {
    // The highest slot a division of depth d uses: 4, then 4 + 16 = 20, then 20 + 64 = 84, each
    // level adding four times the previous level's count; index 0 is unused.
    const int32_t expected[] = {0, 4, 20, 84, 340, 1364, 5460, 21844};
    for (int32_t depth = 1; depth <= 7; ++depth) {
        PaintSettings s;
        s.IterBar = depth;
        s.GridSize = 2;
        s.MinBar = 1;
        auto p = MakePainting(1200, 800, s);
        RandomSource random(depth);
        DivideFourWay(*p, s, random);
        // AreaCount must equal the slot count of the depth, and every slot past it must still be
        // EmptyArea.
        EXPECT_EQ(p->AreaCount, expected[depth]);
        EXPECT_EQ(DivisionSlots(depth), expected[depth]);
        EXPECT_LE(p->AreaCount, MaxAreas);
        EXPECT_TRUE(std::all_of(p->Areas.begin() + p->AreaCount + 1, p->Areas.end(),
                                [](const Rect& r) { return r == EmptyArea; }));
    }
}

TEST(DivideFourWay, DepthOneIsTheFirstSplit) {
    PaintSettings s;
    s.IterBar = 1;
    auto p = MakePainting(1200, 800, s);
    RandomSource random(11);
    DivideFourWay(*p, s, random);
    EXPECT_EQ(LiveAreas(*p).size(), 4u);
    EXPECT_TRUE(TilesFrame(*p));
}

// Two generators with one seed give equal divisions. A second call on one painting draws further
// numbers and so differs. Once the other painting has made its own second call, the two match
// again: the result follows the position in the generator.
TEST(DivideFourWay, ContinuesTheGeneratorWhenNotReseeding) {
    PaintSettings s;
    s.IterBar = 4;
    auto once = MakePainting(900, 700, s);
    auto twice = MakePainting(900, 700, s);
    RandomSource a(42), b(42);
    DivideFourWay(*once, s, a);
    DivideFourWay(*twice, s, b);
    EXPECT_EQ(once->Areas, twice->Areas);
    DivideFourWay(*twice, s, b);
    EXPECT_NE(once->Areas, twice->Areas);
    DivideFourWay(*once, s, a);
    EXPECT_EQ(once->Areas, twice->Areas);
}

// One parameter set: the painting size in pixels and the raw PaintSettings bars, each copied into
// the settings of the same name.
struct DivisionCase {
    int32_t width, height, gridSize, widthBar, iterBar, ratioBar, maxCellBar, minBar;
};

// Parameter sets across the ranges of the controls, thin and thick pens, odd sizes.
const DivisionCase kDivisionCases[] = {
    {1200, 800, 20, 4, 5, 30, 40, 10}, {1200, 800, 16, 12, 3, 30, 40, 10},
    {640, 480, 2, 1, 6, 25, 20, 1},    {641, 479, 3, 3, 7, 40, 80, 2},
    {333, 999, 32, 40, 4, 26, 27, 80}, {1000, 1000, 8, 7, 7, 37, 55, 1},
    {517, 263, 5, 2, 7, 33, 21, 3},    {48, 48, 2, 1, 7, 25, 20, 1},
};

class DivisionProperties : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DivisionProperties, TileTheFrameOnTheGridWithoutSplittingSmallAreas) {
    const DivisionCase& c = GetParam();
    PaintSettings s;
    s.GridSize = c.gridSize;
    s.WidthBar = c.widthBar;
    s.IterBar = c.iterBar;
    s.RatioBar = c.ratioBar;
    s.MaxCellBar = c.maxCellBar;
    s.MinBar = c.minBar;
    // Twelve seeds per set, with a new painting for each seed, so no division starts from an
    // earlier one.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        auto p = MakePainting(c.width, c.height, s);
        RandomSource random(seed);
        DivideFourWay(*p, s, random);
        const int32_t h = HalfPen(s);
        const Rect frame = p->FrameRect();
        // The frame is the painting inset by HalfPen on every side.
        ASSERT_EQ(frame, (Rect{h, h, c.width - h, c.height - h}));
        ASSERT_TRUE(TilesFrame(*p)) << "seed " << seed;

        // Every line stands at HalfPen + k x GridStep; only the frame's right and bottom need not.
        for (const Rect& a : LiveAreas(*p)) {
            // Left and Top always lie on the grid, measured from HalfPen; Right and Bottom may
            // instead be the frame edge, since the frame's far sides need not fall on a grid step.
            ASSERT_EQ((a.Left - h) % p->GridStep, 0);
            ASSERT_EQ((a.Top - h) % p->GridStep, 0);
            ASSERT_TRUE(a.Right == frame.Right || (a.Right - h) % p->GridStep == 0);
            ASSERT_TRUE(a.Bottom == frame.Bottom || (a.Bottom - h) % p->GridStep == 0);
        }

        // Every area that was split was large enough. Its region is the union of its live
        // descendants, gathered from the last level up.
        const SplitRules rules = SplitRulesOf(s, *p);
        // region[k] gathers the bounding box of slot k's live descendants. Walking from the
        // highest slot down finishes every child, which has a higher number, before its parent.
        std::vector<Rect> region(p->AreaCount + 1, EmptyArea);
        for (int32_t k = p->AreaCount; k >= 1; --k) {
            if (IsLive(p->Areas[k])) {
                region[k] = p->Areas[k];
                continue;
            }
            // For the last level, children past AreaCount do not exist, hence the min.
            for (int32_t child = 4 * k + 1; child <= std::min(4 * k + 4, p->AreaCount); ++child) {
                const Rect& r = region[child];
                if (!IsLive(r)) {
                    continue;
                }
                ASSERT_GT(r.Width(), 0);
                ASSERT_GT(r.Height(), 0);
                // The first live child starts the box, and each later one widens it.
                region[k] = IsLive(region[k]) ? Rect{std::min(region[k].Left, r.Left),
                                                     std::min(region[k].Top, r.Top),
                                                     std::max(region[k].Right, r.Right),
                                                     std::max(region[k].Bottom, r.Bottom)}
                                              : r;
            }
            // A dead slot with a live region was split, so that region must have passed both side
            // checks and the surface threshold. The surface is taken in double so it compares
            // directly with splitThreshold.
            if (IsLive(region[k])) {
                const Rect& parent = region[k];
                ASSERT_GE(parent.Width(), rules.minSide);
                ASSERT_GE(parent.Height(), rules.minSide);
                ASSERT_GT(static_cast<double>(parent.Width()) * parent.Height(),
                          rules.splitThreshold);
            }
        }
    }
}

// Names each instance by size, grid, pen and depth, so a failing set can be found from its name.
INSTANTIATE_TEST_SUITE_P(ParameterSets, DivisionProperties, ::testing::ValuesIn(kDivisionCases),
                         [](const ::testing::TestParamInfo<DivisionCase>& info) {
                             const DivisionCase& c = info.param;
                             return std::to_string(c.width) + "x" + std::to_string(c.height) +
                                    "_grid" + std::to_string(c.gridSize) + "_pen" +
                                    std::to_string(c.widthBar) + "_depth" +
                                    std::to_string(c.iterBar);
                         });

// Paintings from 0 x 0 up to 9 x 9, plus 3 x 40, with pens as wide as or wider than themselves,
// under all four mixes of merging and edge keeping. StartBrastelin must still succeed and keep the
// bitmap at the painting's size.
TEST(StartBrastelin, PaintingsNoLargerThanThePenDoNotFail) {
    const struct {
        int32_t width, height, widthBar;
    } cases[] = {{0, 0, 4}, {1, 1, 1}, {2, 2, 4}, {4, 4, 8}, {8, 3, 8}, {9, 9, 9}, {3, 40, 40}};
    for (const auto& c : cases) {
        for (bool merge : {false, true}) {
            for (bool edge : {false, true}) {
                PaintSettings s;
                s.WidthBar = c.widthBar;
                s.IterBar = 7;
                s.CBMerge = merge;
                s.CBEdge = edge;
                auto p = MakePainting(c.width, c.height, s);
                RandomSource random(5);
                EXPECT_TRUE(StartBrastelin(*p, s, random));
                EXPECT_EQ(p->PaintBitmap.Width(), c.width);
                EXPECT_EQ(p->PaintBitmap.Height(), c.height);
                EXPECT_LE(p->AreaCount, MaxAreas);
                // With the edge kept and both sides within two half pens, as a 4 x 4 painting
                // under pen 8, the border band covers every pixel; the width check skips the 0 x 0
                // case, which has no pixels.
                if (edge && c.width > 0 && c.width <= 2 * HalfPen(s) &&
                    c.height <= 2 * HalfPen(s)) {
                    // The border band alone covers such a painting: it is all line.
                    for (int32_t y = 0; y < c.height; ++y) {
                        for (int32_t x = 0; x < c.width; ++x) {
                            ASSERT_EQ(p->PaintBitmap.Pixel(x, y), p->PenColour);
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace brastelin
