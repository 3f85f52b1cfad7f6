#include "engine/colouring.h"
#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/post_process.h"
#include "engine/random_source.h"
#include "test_paintings.h"

#include <gtest/gtest.h>
#include <vector>

namespace brastelin {
namespace {

using testing::MakePainting;

// Colours planned for sizes (largest first) on a 100 x 100 painting.
std::vector<int32_t> Plan(std::vector<int32_t> sizes, ColourShares shares) {
    sizes.insert(sizes.begin(), 0);
    std::vector<int32_t> colours(sizes.size(), 0);
    PlanColours(sizes, static_cast<int32_t>(sizes.size()) - 1, shares, 100, 100, colours);
    colours.erase(colours.begin());
    return colours;
}

TEST(PlanColours, FollowsTheShareRule) {
    const struct {
        const char* what;
        std::vector<int32_t> sizes;
        ColourShares shares;
        std::vector<int32_t> expected;
    } cases[] = {
        {"largest 15 %: red, then blue",
         {1500, 1200, 1100, 900, 800, 700},
         {10, 10, 10, 60},
         {1, 2, 3, 4, 4, 4}},
        {"the area reaching a share keeps its colour",
         {600, 400, 500, 300},
         {10, 10, 10, 60},
         {1, 1, 2, 2}},
        {"blue share 0: yellow follows red", {1500, 1200, 1100}, {10, 0, 10, 60}, {1, 3, 4}},
        {"all shares 0: all black", {5000, 3000, 2000}, {0, 0, 0, 0}, {5, 5, 5}},
        {"black takes what white leaves",
         {500, 500, 500, 500, 500, 500, 500},
         {5, 5, 5, 5},
         {1, 2, 3, 4, 5, 5, 5}},
        {"shares above the surface starve the later colours",
         {4000, 3000, 2000, 1000},
         {100, 10, 10, 60},
         {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Plan(c.sizes, c.shares), c.expected) << c.what;
    }
}

// Independent reading of the rule: colours never go back; every colour of 1 .. 4 stops taking
// areas only once it has reached its share, before its last area it was still below it, and a
// colour is skipped only when its share is 0.
void ExpectShareRule(const Painting& p, const ColourShares& shares) {
    const double surface = static_cast<double>(p.PaintWidth) * p.PaintHeight;
    int64_t taken[6] = {};
    int32_t last[6] = {};
    for (int32_t n = 1; n <= p.AreaCount; ++n) {
        const int32_t c = p.AreaColours[n];
        ASSERT_GE(c, 1);
        ASSERT_LE(c, 5);
        if (n > 1) {
            ASSERT_GE(c, p.AreaColours[n - 1]);
        }
        taken[c] += p.AreaSizes[n];
        last[c] = n;
    }
    const int32_t lastColour = p.AreaCount > 0 ? p.AreaColours[p.AreaCount] : 1;
    for (int32_t c = 1; c <= 4; ++c) {
        const double threshold = shares[c - 1] / 100.0 * surface;
        if (c < lastColour) {
            EXPECT_GE(taken[c], threshold) << "colour " << c << " left before its share";
            if (taken[c] == 0) {
                EXPECT_EQ(shares[c - 1], 0.0f) << "colour " << c << " skipped";
            }
        }
        if (last[c] != 0) {
            EXPECT_LT(taken[c] - p.AreaSizes[last[c]], threshold) << "colour " << c;
        }
    }
}

TEST(PostProcess, SortsTheAreasBySurfaceAndColoursThemByShares) {
    const ColourShares shareSets[] = {{10, 10, 10, 60}, {0, 20, 0, 50}, {30, 30, 30, 30},
                                      {0, 0, 0, 0},     {1, 2, 3, 4},   {50, 0, 25, 10}};
    uint64_t seed = 0;
    for (const ColourShares& shares : shareSets) {
        for (bool merge : {false, true}) {
            PaintSettings s;
            s.IterBar = 5;
            s.GridSize = 5;
            s.MinBar = 2;
            s.CBMerge = merge;
            s.RedSpin = shares[0];
            s.BlueSpin = shares[1];
            s.YellowSpin = shares[2];
            s.WhiteSpin = shares[3];
            auto p = MakePainting(900, 700, s);
            RandomSource random(++seed);
            StartBrastelin(*p, s, random);
            ASSERT_TRUE(testing::TilesFrame(*p));
            for (int32_t n = 1; n <= p->AreaCount; ++n) {
                const Rect& a = p->Areas[n];
                ASSERT_TRUE(IsLive(a));
                ASSERT_EQ(p->AreaSizes[n], a.Width() * a.Height());
                if (n > 1) {
                    ASSERT_GE(p->AreaSizes[n - 1], p->AreaSizes[n]);
                }
            }
            ExpectShareRule(*p, shares);
        }
    }
}

TEST(PostProcess, RecolouringKeepsTheDivisionAndItsLiveAreas) {
    PaintSettings s;
    s.IterBar = 4;
    auto p = MakePainting(800, 600, s);
    RandomSource random(3);
    StartBrastelin(*p, s, random);
    const int32_t areas = p->AreaCount;
    const auto before = testing::LiveAreas(*p);
    // An edit's merge leaves a dead slot inside the table; a recolouring compacts it away.
    p->Areas[2] = EmptyArea;
    s.RedSpin = 40;
    PostProcess(*p, s);
    EXPECT_EQ(p->AreaCount, areas - 1);
    for (int32_t n = 1; n <= p->AreaCount; ++n) {
        EXPECT_TRUE(IsLive(p->Areas[n]));
    }
    ExpectShareRule(*p, SharesOf(s));
    EXPECT_EQ(testing::LiveAreas(*p).size(), before.size() - 1);
}

} // namespace
} // namespace brastelin
