#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "test_paintings.h"

#include <gtest/gtest.h>
#include <string>

namespace brastelin {
namespace {

using testing::MakePainting;

struct SeedCase {
    uint8_t type;
    bool randomise; // " Randomise at start" decides nothing about a painting with a seed
};

class PaintingOfASeed : public ::testing::TestWithParam<SeedCase> {};

// The window's painting has held others before; the painting of a seed must not show it.
TEST_P(PaintingOfASeed, IsTheSameWhateverThePaintingHeldBefore) {
    PaintSettings s;
    s.IterBar = 5;
    s.WidthBar = 5;
    s.CBRandom = GetParam().randomise;
    auto fresh = MakePainting(600, 400, s);
    fresh->PaintType = GetParam().type;
    ASSERT_TRUE(StartBrastelin(*fresh, s, 424242u));

    PaintSettings other = s;
    other.IterBar = 7;
    other.WidthBar = 1;
    other.CBMerge = true;
    auto used = MakePainting(900, 700, other);
    used->PaintType = static_cast<uint8_t>(3 - GetParam().type);
    ASSERT_TRUE(StartBrastelin(*used, other, 7u));
    used->PaintType = GetParam().type;
    used->PaintWidth = 600;
    used->PaintHeight = 400;
    used->GridStep = GridStepOf(s);
    ASSERT_TRUE(StartBrastelin(*used, s, 424242u));

    EXPECT_EQ(used->PaintBitmap, fresh->PaintBitmap);
    EXPECT_EQ(used->AreaCount, fresh->AreaCount);
    EXPECT_EQ(used->Seed, 424242u);
}

INSTANTIATE_TEST_SUITE_P(TypesAndRandomise, PaintingOfASeed,
                         ::testing::Values(SeedCase{1, true}, SeedCase{1, false}, SeedCase{2, true},
                                           SeedCase{2, false}));

TEST(PaintingOfASeed, IsThePaintingOfASourceStartedFromIt) {
    const PaintSettings s;
    auto seeded = MakePainting(500, 500, s);
    ASSERT_TRUE(StartBrastelin(*seeded, s, 99u));
    auto drawn = MakePainting(500, 500, s);
    RandomSource random(99);
    ASSERT_TRUE(StartBrastelin(*drawn, s, random));
    EXPECT_EQ(drawn->PaintBitmap, seeded->PaintBitmap);
    // Drawn from a source that had run on, it could not be made again by a seed.
    EXPECT_FALSE(drawn->Seed.has_value());
}

TEST(PaintingOfASeed, AFailedPaintingKeepsTheSeedOfTheOneOnShow) {
    PaintSettings s;
    s.WidthBar = 12;
    auto p = MakePainting(600, 400, s);
    p->PaintType = 2;
    ASSERT_TRUE(StartBrastelin(*p, s, 5u));
    p->PaintWidth = 48; // one column at most: no painting of the second type
    EXPECT_FALSE(StartBrastelin(*p, s, 6u));
    EXPECT_EQ(p->Seed, 5u);
}

TEST(SeedSeries, WithoutRandomiseEveryRunHandsOutTheSameSeeds) {
    RandomSource first = SeedSeries(false);
    RandomSource second = SeedSeries(false);
    for (int i = 0; i < 20; ++i) {
        const uint64_t seed = NewSeed(first);
        EXPECT_EQ(seed, NewSeed(second));
        EXPECT_LT(seed, static_cast<uint64_t>(NewSeedBound));
    }
}

} // namespace
} // namespace brastelin
