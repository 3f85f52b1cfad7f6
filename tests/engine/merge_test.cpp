/*
 * Checks that MergeAlignedNeighbours joins exactly the areas that a plain pairwise walk over the
 * slot table joins. ExpectSameJoins copies one table twice, runs each merge on its own copy and
 * compares the whole Areas arrays. The tables come from real divisions with random settings, from
 * shuffled tables with dead slots, from paintings small enough to leave areas without pixels, and
 * from a depth 7 division. Fixed seeds keep every run repeatable, and small hand-built tables pin
 * down which slot grows and that it keeps growing during the walk.
 */
#include "engine/division.h"
#include "engine/merge.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/post_process.h"
#include "engine/random_source.h"
#include "test_paintings.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace brastelin {
namespace {

using testing::MakePainting;

// The pairwise walk as the merge is defined: every slot i against every slot j from i on,
// both as they stand at that moment.
void MergeByPairwiseWalk(Painting& p) {
    // Only slots 1 to AreaCount take part. Since j starts at i, each slot is also compared with
    // itself, so a slot of zero height or zero width meets its own join rule and ends as
    // EmptyArea.
    const int32_t n = p.AreaCount;
    for (int32_t i = 1; i <= n - 1; ++i) {
        for (int32_t j = i; j <= n; ++j) {
            Rect& a = p.Areas[i];
            Rect& b = p.Areas[j];
            // A negative Left or Top marks a dead slot, which joins nothing.
            if (a.Left < 0 || a.Top < 0 || b.Left < 0 || b.Top < 0) {
                continue;
            }
            // When b lies directly below a with the same columns, a grows down over b and b is
            // emptied; because a is a reference, later values of j see the grown a.
            if (a.Left == b.Left && a.Right == b.Right && a.Bottom == b.Top) {
                a.Bottom = b.Bottom;
                b = EmptyArea;
            }
            // When b lies directly right of a with the same rows, a grows right over b in the same
            // pass, so an area grown downward just before can take a neighbour that now matches
            // its height.
            if (a.Top == b.Top && a.Bottom == b.Bottom && a.Right == b.Left) {
                a.Right = b.Right;
                b = EmptyArea;
            }
        }
    }
}

void ExpectSameJoins(const Painting& table, const char* what, uint64_t seed) {
    // Both copies start from the same table, so any difference comes from the merge alone.
    auto fast = std::make_unique<Painting>(table);
    auto walk = std::make_unique<Painting>(table);
    MergeAlignedNeighbours(*fast);
    MergeByPairwiseWalk(*walk);
    ASSERT_EQ(fast->Areas, walk->Areas) << what << ", seed " << seed;
}

// Draws each setting from a fixed range; the fixed seed of the rng in each test makes the draws
// repeatable.
PaintSettings RandomSettings(std::mt19937& rng) {
    PaintSettings s;
    s.GridSize = std::uniform_int_distribution(2, 32)(rng);
    s.WidthBar = std::uniform_int_distribution(1, 40)(rng);
    s.IterBar = std::uniform_int_distribution(1, 6)(rng);
    s.RatioBar = std::uniform_int_distribution(25, 40)(rng);
    s.MaxCellBar = std::uniform_int_distribution(20, 80)(rng);
    s.MinBar = std::uniform_int_distribution(1, 20)(rng);
    return s;
}

// Sides between 48 and 1600 pixels, divided with a RandomSource seeded per case.
std::unique_ptr<Painting> RandomDivision(std::mt19937& rng, uint64_t seed) {
    const PaintSettings s = RandomSettings(rng);
    auto p = MakePainting(std::uniform_int_distribution(48, 1600)(rng),
                          std::uniform_int_distribution(48, 1600)(rng), s);
    RandomSource random(seed);
    DivideFourWay(*p, s, random);
    return p;
}

TEST(MergeAlignedNeighbours, MakesTheJoinsOfThePairwiseWalkOnRealDivisions) {
    std::mt19937 rng(2024);
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        ExpectSameJoins(*RandomDivision(rng, seed), "fresh division", seed);
    }
}

TEST(MergeAlignedNeighbours, MakesTheJoinsOfThePairwiseWalkOnShuffledTablesWithDeadSlots) {
    std::mt19937 rng(77);
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        auto p = RandomDivision(rng, seed);
        // Any slot order, and dead slots anywhere, as edits and recolourings leave them.
        std::shuffle(p->Areas.begin() + 1, p->Areas.begin() + p->AreaCount + 1, rng);
        // About one slot in ten is emptied.
        for (int32_t k = 1; k <= p->AreaCount; ++k) {
            if (std::uniform_int_distribution(0, 9)(rng) == 0) {
                p->Areas[k] = EmptyArea;
            }
        }
        ExpectSameJoins(*p, "shuffled table", seed);
    }
}

TEST(MergeAlignedNeighbours, MakesTheJoinsOfThePairwiseWalkOnAreasWithoutPixels) {
    // A frame narrower than the grid lets the first split cut at 0: areas of no width or height.
    std::mt19937 rng(5);
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        PaintSettings s = RandomSettings(rng);
        s.GridSize = 32;
        auto p = MakePainting(std::uniform_int_distribution(1, 200)(rng),
                              std::uniform_int_distribution(1, 200)(rng), s);
        RandomSource random(seed);
        DivideFourWay(*p, s, random);
        ExpectSameJoins(*p, "tiny painting", seed);
    }
}

TEST(MergeAlignedNeighbours, MakesTheJoinsOfThePairwiseWalkAtFullDepth) {
    PaintSettings s;
    s.IterBar = 7;
    s.GridSize = 2;
    s.MinBar = 1;
    s.WidthBar = 1;
    // Depth 7 with grid 2, MinBar 1 and pen 1 on a 2400 x 2400 painting yields a table of many
    // small areas.
    auto p = MakePainting(2400, 2400, s);
    RandomSource random(9);
    DivideFourWay(*p, s, random);
    ExpectSameJoins(*p, "depth 7", 9);
}

// Only the lower-numbered slot grows, and only down or right. When slot 2 lies above or left of
// slot 1, nothing joins, and columns that differ by a single pixel also block the join.
TEST(MergeAlignedNeighbours, JoinsOnlyIntoTheLowerSlotNumber) {
    const struct {
        const char* what;
        Rect first, second;
        bool joined;
    } cases[] = {
        {"below, same columns", {0, 0, 10, 5}, {0, 5, 10, 9}, true},
        {"right, same rows", {0, 0, 10, 5}, {10, 0, 14, 5}, true},
        {"below, lower slot number", {0, 5, 10, 9}, {0, 0, 10, 5}, false},
        {"right, lower slot number", {10, 0, 14, 5}, {0, 0, 10, 5}, false},
        {"below, other columns", {0, 0, 10, 5}, {0, 5, 11, 9}, false},
    };
    for (const auto& c : cases) {
        auto p = std::make_unique<Painting>();
        p->AreaCount = 2;
        p->Areas[1] = c.first;
        p->Areas[2] = c.second;
        MergeAlignedNeighbours(*p);
        EXPECT_EQ(p->Areas[2] == EmptyArea, c.joined) << c.what;
        if (c.joined) {
            EXPECT_EQ(p->Areas[1], (Rect{0, 0, std::max(c.first.Right, c.second.Right),
                                         std::max(c.first.Bottom, c.second.Bottom)}))
                << c.what;
        }
    }
}

// Joining slot 2 first makes slot 1 ten high, which only then matches slot 3's height; compared
// with the original slot 1, slot 3 would stay apart.
TEST(MergeAlignedNeighbours, GrowsTheAreaDuringItsWalk) {
    // Slot 1 absorbs slot 2 below it and then, grown to the full height, slot 3 beside it.
    auto p = std::make_unique<Painting>();
    p->AreaCount = 3;
    p->Areas[1] = {0, 0, 10, 5};
    p->Areas[2] = {0, 5, 10, 10};
    p->Areas[3] = {10, 0, 20, 10};
    MergeAlignedNeighbours(*p);
    EXPECT_EQ(p->Areas[1], (Rect{0, 0, 20, 10}));
    EXPECT_EQ(p->Areas[2], EmptyArea);
    EXPECT_EQ(p->Areas[3], EmptyArea);
}

} // namespace
} // namespace brastelin
