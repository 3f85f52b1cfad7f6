#include "engine/alt_division.h"
#include "engine/alt_post_process.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "tests/support/fresh_settings.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace brastelin {
namespace {

// A fresh settings file's grid; the border line is kept so that every area shows its fill.
PaintSettings FreshGrid(int32_t minBar, std::array<double, 4> shares) {
    PaintSettings s = test::FreshSettings();
    s.MinBar = minBar;
    s.RedSpin = shares[0];
    s.BlueSpin = shares[1];
    s.YellowSpin = shares[2];
    s.WhiteSpin = shares[3];
    return s;
}

Painting FreshDivision(RandomSource& random) {
    Painting p;
    p.PaintWidth = 1200;
    p.PaintHeight = 800;
    p.PaintType = 2;
    EXPECT_TRUE(MakeAltBrastelin(p, FreshGrid(10, {10, 10, 10, 60}), random));
    return p;
}

// The share rule told from its outcome, with the table largest first: the colours never go
// back; red, blue, yellow and white each stop at the first area that reaches their share of
// the canvas, and a class that a later one follows did reach it.
void ExpectShareRule(const Painting& p, const std::array<double, 4>& shares) {
    const double canvas = static_cast<double>(p.PaintWidth) * p.PaintHeight;
    for (int32_t k = 2; k <= p.AreaCount; ++k) {
        ASSERT_LE(p.AreaColours[k - 1], p.AreaColours[k]) << "slot " << k;
    }
    for (int32_t c = ColourRed; c <= ColourWhite; ++c) {
        const double threshold = static_cast<float>(shares[c - 1]) / 100.0 * canvas;
        int64_t surface = 0;
        int32_t last = 0;
        for (int32_t k = 1; k <= p.AreaCount; ++k) {
            if (p.AreaColours[k] == c) {
                surface += p.AreaSizes[k];
                last = k;
            }
        }
        if (last != 0) {
            EXPECT_LT(static_cast<double>(surface - p.AreaSizes[last]), threshold)
                << "colour " << c << " took an area after reaching its share";
        }
        if (p.AreaCount > 0 && p.AreaColours[p.AreaCount] > c) {
            EXPECT_GE(static_cast<double>(surface), threshold)
                << "colour " << c << " ended before reaching its share";
        }
    }
}

TEST(AltPostProcess, PlansColoursByTheShareRule) {
    struct Case {
        std::array<double, 4> shares;
        std::vector<int32_t> appear, absent;
    } const cases[] = {
        {{10, 10, 10, 60}, {ColourRed, ColourBlue, ColourYellow, ColourWhite}, {}}, // defaults
        // A fresh division adds up to the canvas: white is reached only after the last area.
        {{0, 0, 0, 100}, {ColourWhite}, {ColourRed, ColourBlue, ColourYellow, ColourBlack}},
        {{0, 0, 0, 0}, {ColourBlack}, {ColourRed, ColourBlue, ColourYellow, ColourWhite}},
        {{0, 10, 30, 20}, {ColourBlue, ColourYellow, ColourWhite}, {ColourRed}},
        {{45, 0, 0, 55}, {ColourRed, ColourWhite}, {ColourBlue, ColourYellow, ColourBlack}},
        {{70, 20, 20, 20}, {ColourRed, ColourBlue}, {ColourWhite, ColourBlack}}, // past the canvas
    };
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            RandomSource random(seed);
            Painting p = FreshDivision(random);
            // With MinBar 25 the cap is the whole canvas: every planned colour is filled.
            AltPostProcess(p, FreshGrid(25, c.shares), random);
            SCOPED_TRACE(::testing::Message()
                         << "shares " << c.shares[0] << " " << c.shares[1] << " " << c.shares[2]
                         << " " << c.shares[3] << ", seed " << seed);
            ExpectShareRule(p, c.shares);
            const auto first = p.AreaColours.begin() + 1;
            const auto last = p.AreaColours.begin() + p.AreaCount + 1;
            for (const int32_t colour : c.appear) {
                EXPECT_NE(std::find(first, last, colour), last) << "no area of colour " << colour;
            }
            for (const int32_t colour : c.absent) {
                EXPECT_EQ(std::find(first, last, colour), last) << "an area of colour " << colour;
            }
        }
    }
}

TEST(AltPostProcess, WhiteOnlyLeavesTheCanvasWhiteBetweenTheLines) {
    RandomSource random(4);
    Painting p = FreshDivision(random);
    AltPostProcess(p, FreshGrid(25, {0, 0, 0, 100}), random);
    const Colour32 pen = p.Palette[ColourLine];
    for (int32_t y = 0; y < p.PaintHeight; ++y) {
        for (int32_t x = 0; x < p.PaintWidth; ++x) {
            const Colour32 pixel = p.PaintBitmap.Pixel(x, y);
            ASSERT_TRUE(pixel == p.Palette[ColourWhite] || pixel == pen) << x << ", " << y;
        }
    }
}

// Two areas planned red: 90 % and 10 % of a 100 x 100 canvas.
Painting TwoRedAreas() {
    Painting p;
    p.PaintWidth = 100;
    p.PaintHeight = 100;
    p.PaintBitmap.Resize(100, 100);
    p.AreaCount = 2;
    p.Areas[1] = Rect{0, 0, 100, 90};
    p.AreaSizes[1] = 9000;
    p.Areas[2] = Rect{0, 90, 100, 100};
    p.AreaSizes[2] = 1000;
    return p;
}

TEST(AltPostProcess, TheCapIsTestedBeforeEachArea) {
    struct Case {
        int32_t minBar, coloured;
    } const cases[] = {
        {1, 1},  // 4 %: the first area visited is filled even though it alone passes the cap
        {24, 2}, // 96 %: 90 % is still below it
        {25, 2}, // the whole canvas: never reached
    };
    for (const Case& c : cases) {
        std::array<int32_t, 3> colouredFirst{};
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Painting p = TwoRedAreas();
            RandomSource random(seed);
            AltPostProcess(p, FreshGrid(c.minBar, {100, 0, 0, 0}), random);
            const int32_t red = static_cast<int32_t>(
                std::count(p.AreaColours.begin() + 1, p.AreaColours.begin() + 3, ColourRed));
            ASSERT_EQ(red, c.coloured) << "MinBar " << c.minBar << ", seed " << seed;
            for (int32_t k = 1; k <= 2; ++k) {
                const Colour32 shown = p.PaintBitmap.Pixel(50, p.Areas[k].Top + 4);
                EXPECT_EQ(shown, p.Palette[p.AreaColours[k]]) << "slot " << k;
                colouredFirst[k] += p.AreaColours[k] == ColourRed ? 1 : 0;
            }
        }
        if (c.coloured == 1) {
            EXPECT_GT(colouredFirst[1], 0) << "the visiting order never started at slot 1";
            EXPECT_GT(colouredFirst[2], 0) << "the visiting order never started at slot 2";
        }
    }
}

TEST(AltPostProcess, ColouredSurfacePassesTheCapByAtMostOneArea) {
    for (uint64_t seed = 1; seed <= 48; ++seed) {
        RandomSource random(seed);
        Painting p = FreshDivision(random);
        const int32_t minBar = 1 + static_cast<int32_t>(seed % 24);
        AltPostProcess(p, FreshGrid(80, {10, 10, 10, 60}), random);
        const std::vector<int32_t> planned = p.AreaColours;
        const std::vector<Rect> areas = p.Areas;
        const std::vector<int32_t> sizes = p.AreaSizes;
        const int32_t count = p.AreaCount;

        AltPostProcess(p, FreshGrid(minBar, {10, 10, 10, 60}), random);
        SCOPED_TRACE(::testing::Message() << "MinBar " << minBar << ", seed " << seed);
        ASSERT_EQ(p.AreaCount, count);
        EXPECT_EQ(p.Areas, areas);
        EXPECT_EQ(p.AreaSizes, sizes);

        const double cap = minBar / 25.0 * p.PaintWidth * p.PaintHeight;
        int64_t coloured = 0;
        int32_t largest = 0;
        bool plannedLeftWhite = false;
        for (int32_t k = 1; k <= count; ++k) {
            const int32_t colour = p.AreaColours[k];
            if (colour == ColourWhite) {
                plannedLeftWhite = plannedLeftWhite || planned[k] != ColourWhite;
            } else {
                ASSERT_EQ(colour, planned[k]) << "slot " << k;
                coloured += p.AreaSizes[k];
                largest = std::max(largest, p.AreaSizes[k]);
            }
            const Rect& a = p.Areas[k];
            const Colour32 shown =
                p.PaintBitmap.Pixel((a.Left + a.Right) / 2, (a.Top + a.Bottom) / 2);
            EXPECT_EQ(shown, p.Palette[colour]) << "slot " << k;
        }
        EXPECT_LT(static_cast<double>(coloured - largest), cap);
        if (plannedLeftWhite) {
            EXPECT_GE(static_cast<double>(coloured), cap) << "an area was left white below the cap";
        }
    }
}

TEST(AltPostProcess, DrawsTheLinesInTheLineColourAndKeepsTheBorderOnlyWhenAsked) {
    for (const bool keepBorder : {true, false}) {
        RandomSource random(6);
        Painting p = FreshDivision(random);
        p.Palette[ColourLine] = 0xFF123456;
        PaintSettings s = FreshGrid(10, {10, 10, 10, 60});
        s.CBEdge = keepBorder;
        AltPostProcess(p, s, random);

        const Colour32 pen = 0xFF123456;
        for (int32_t k = 1; k <= p.AreaCount; ++k) {
            const Rect& a = p.Areas[k];
            if (a.Left > 8) {
                EXPECT_EQ(p.PaintBitmap.Pixel(a.Left, (a.Top + a.Bottom) / 2), pen) << k;
            }
        }
        const Colour32 border = p.PaintBitmap.Pixel(0, p.PaintHeight / 2);
        if (keepBorder) {
            EXPECT_EQ(border, pen);
        } else {
            EXPECT_EQ(border, p.PaintBitmap.Pixel(s.WidthBar + 1, p.PaintHeight / 2));
        }
    }
}

} // namespace
} // namespace brastelin
