/*
 * Tests the pixels that drawing produces: where DrawOutlines puts lines for each pen width, how
 * RemoveEdge spreads interior pixels over the border band, and, after a full StartBrastelin run,
 * that every pixel is its one area's fill or line colour. Small paintings are built by hand,
 * setting the bitmap, palette, pen colour and area table directly, then sampled along a row or
 * column. Colours are compared on RGB only.
 */
#include "engine/create_painting.h"
#include "engine/drawing.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "test_paintings.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace brastelin {
namespace {

using testing::MakePainting;

// Masks off the alpha byte so the tests compare RGB alone.
constexpr Colour32 kRgb = 0x00FFFFFF;

// A 100 x 100 painting of two areas split by one vertical line at x = 50, outlined with the
// given pen; returns the columns of row 50 and the rows of column 25 that are line colour.
struct LineCoverage {
    std::set<int32_t> columns;
    std::set<int32_t> rows;
};

// Returns which columns of row 50 and which rows of column 25 carry the line RGB. Row 50 crosses
// the inner line, while column 25 meets only the top and bottom border.
LineCoverage OutlineTwoAreas(int32_t penWidth) {
    auto p = std::make_unique<Painting>();
    p->PaintWidth = p->PaintHeight = 100;
    p->PaintBitmap.Resize(100, 100);
    p->PaintBitmap.Clear(p->Palette[ColourWhite]);
    // The outer edges are inset by half the pen so the border line fits inside the bitmap; the
    // inner edge stays at 50 for every pen.
    const int32_t h = penWidth / 2;
    p->Palette[ColourLine] = 0xFF102030;
    // The palette line colour and the pen colour are set equal, so a pixel from either write
    // counts as line.
    p->PenColour = 0xFF102030;
    p->AreaCount = 3;
    p->Areas[1] = {h, h, 50, 100 - h};
    p->Areas[2] = EmptyArea; // a dead slot draws nothing visible
    p->Areas[3] = {50, h, 100 - h, 100 - h};
    DrawOutlines(*p, penWidth);
    LineCoverage coverage;
    for (int32_t i = 0; i < 100; ++i) {
        if ((p->PaintBitmap.Pixel(i, 50) & kRgb) == 0x102030) {
            coverage.columns.insert(i);
        }
        if ((p->PaintBitmap.Pixel(25, i) & kRgb) == 0x102030) {
            coverage.rows.insert(i);
        }
    }
    return coverage;
}

// Turns inclusive from-to spans into one set, so {48, 51} stands for 48 to 51.
std::set<int32_t> Range(std::initializer_list<std::pair<int32_t, int32_t>> spans) {
    std::set<int32_t> values;
    for (auto [from, to] : spans) {
        for (int32_t v = from; v <= to; ++v) {
            values.insert(v);
        }
    }
    return values;
}

// A line covers from its coordinate minus h up to just before its coordinate plus h, where h is
// half the pen; an odd pen adds one pixel at the coordinate plus h. At x = 50, pen 4 gives 48 to
// 51, pen 5 gives 48 to 52 and pen 1 gives column 50 alone; the far border stops at pixel 99.
TEST(DrawOutlines, CentresLinesOnTheSharedCoordinates) {
    const struct {
        int32_t pen;
        std::set<int32_t> columns, rows;
    } cases[] = {
        {1, Range({{0, 0}, {50, 50}, {99, 99}}), Range({{0, 0}, {99, 99}})},
        {4, Range({{0, 3}, {48, 51}, {96, 99}}), Range({{0, 3}, {96, 99}})},
        {5, Range({{0, 4}, {48, 52}, {96, 99}}), Range({{0, 4}, {96, 99}})},
        {2, Range({{0, 1}, {49, 50}, {98, 99}}), Range({{0, 1}, {98, 99}})},
    };
    for (const auto& c : cases) {
        const LineCoverage coverage = OutlineTwoAreas(c.pen);
        EXPECT_EQ(coverage.columns, c.columns) << "pen " << c.pen;
        EXPECT_EQ(coverage.rows, c.rows) << "pen " << c.pen;
    }
}

// Pen 3 gives h = 1 and an odd extra line. The pen and palette colours differ so the two writes
// can be told apart, and the untouched centre shows that nothing is filled.
TEST(DrawOutlines, WritesRingsInThePenColourAndTheOddExtraLineInThePaletteColour) {
    auto p = std::make_unique<Painting>();
    p->PaintWidth = p->PaintHeight = 20;
    p->PaintBitmap.Resize(20, 20);
    p->PaintBitmap.Clear(0);
    p->Palette[ColourLine] = 0xFF405060; // changed since the last colouring set the pen
    p->PenColour = 0xFF111111;
    p->AreaCount = 1;
    p->Areas[1] = {1, 1, 19, 19};
    DrawOutlines(*p, 3);
    EXPECT_EQ(p->PaintBitmap.Pixel(1, 10), 0xFF111111u); // ring
    EXPECT_EQ(p->PaintBitmap.Pixel(2, 10), 0xFF405060u); // extra column at Left + h
    EXPECT_EQ(p->PaintBitmap.Pixel(10, 2), 0xFF405060u); // extra row at Top + h
    EXPECT_EQ(p->PaintBitmap.Pixel(10, 10), 0u);
}

TEST(RemoveEdge, SpreadsTheNearestInteriorRowsThenColumnsOverTheBand) {
    Bitmap32 bitmap;
    bitmap.Resize(100, 100);
    // Each pixel holds its own position as y x 1000 + x, so a moved pixel shows where it came
    // from.
    for (int32_t y = 0; y < 100; ++y) {
        for (int32_t x = 0; x < 100; ++x) {
            bitmap.SetPixel(x, y, static_cast<Colour32>(y * 1000 + x));
        }
    }
    // With pen 4 the band is rows and columns 0 to 4 at the start and 96 to 99 at the end. Corners
    // take the row copy first and then the column copy, so pixel (0, 0) ends up holding (5, 5).
    RemoveEdge(bitmap, 4);
    for (int32_t y = 0; y < 100; ++y) {
        for (int32_t x = 0; x < 100; ++x) {
            // Rows first: 0 .. 4 from row 5, 96 .. 99 from row 95; then the columns.
            const int32_t sourceY = y <= 4 ? 5 : y >= 96 ? 95 : y;
            const int32_t sourceX = x <= 4 ? 5 : x >= 96 ? 95 : x;
            ASSERT_EQ(bitmap.Pixel(x, y), static_cast<Colour32>(sourceY * 1000 + sourceX))
                << x << "," << y;
        }
    }
}

// A 5 x 3 bitmap lies wholly inside a band of pen 4, so there is no interior to copy from and
// every pixel becomes 0.
TEST(RemoveEdge, ReadsZeroOutsideAPaintingNoWiderThanThePen) {
    Bitmap32 bitmap;
    bitmap.Resize(5, 3);
    bitmap.Clear(0xFFFFFFFF);
    RemoveEdge(bitmap, 4);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            ASSERT_EQ(bitmap.Pixel(x, y), 0u);
        }
    }
}

// For a painting kept with its edge line: each pixel of an area is its fill colour inside the
// area's share of the lines, and line colour on them; the border band outside FrameRect is line.
void ExpectFillsAndLines(const Painting& p, int32_t pen) {
    // Half pen h, and whether an odd pen adds the extra line inside each area's top and left.
    const int32_t h = pen / 2;
    const bool odd = h > 0 && pen % 2 == 1;
    // owner records which area slot holds each pixel, 0 for none; a pixel claimed by two areas
    // fails at once.
    std::vector<int32_t> owner(static_cast<size_t>(p.PaintWidth) * p.PaintHeight, 0);
    for (int32_t n = 1; n <= p.AreaCount; ++n) {
        const Rect& a = p.Areas[n];
        for (int32_t y = a.Top; y < a.Bottom; ++y) {
            for (int32_t x = a.Left; x < a.Right; ++x) {
                ASSERT_EQ(owner[y * p.PaintWidth + x], 0) << "two areas hold " << x << "," << y;
                owner[y * p.PaintWidth + x] = n;
            }
        }
    }
    for (int32_t y = 0; y < p.PaintHeight; ++y) {
        for (int32_t x = 0; x < p.PaintWidth; ++x) {
            const int32_t n = owner[y * p.PaintWidth + x];
            // A pixel that no area holds lies in the border band and must be line.
            bool line = true;
            if (n != 0) {
                const Rect& a = p.Areas[n];
                // For h > 0, an area shows line for h pixels on its right and bottom, and for h
                // pixels plus one with an odd pen on its left and top; pen 5 on an area with Left
                // 50 makes columns 50 to 52 line. With h = 0, only the area's Left column and Top
                // row are line, plus the bitmap's last column and row.
                const int32_t inset = h + (odd ? 1 : 0);
                line = h == 0 ? (x == a.Left || y == a.Top || x == p.PaintWidth - 1 ||
                                 y == p.PaintHeight - 1)
                              : (x < a.Left + inset || y < a.Top + inset || x >= a.Right - h ||
                                 y >= a.Bottom - h);
            }
            const Colour32 expected = (line ? p.PenColour : p.Palette[p.AreaColours[n]]) & kRgb;
            ASSERT_EQ(p.PaintBitmap.Pixel(x, y) & kRgb, expected)
                << "pixel " << x << "," << y << " of area " << n << ", pen " << pen;
        }
    }
}

TEST(PostProcess, PaintsEveryPixelOutsideTheLinesWithExactlyOneAreasFill) {
    // Even and odd pens, each with and without merging, on a 401 x 299 painting whose odd sides do
    // not fit the grid; the seed changes on every run.
    const int32_t pens[] = {1, 2, 3, 4, 5, 8, 13};
    uint64_t seed = 0;
    for (int32_t pen : pens) {
        for (bool merge : {false, true}) {
            PaintSettings s;
            s.CBEdge = true;
            s.CBMerge = merge;
            s.WidthBar = pen;
            s.IterBar = 5;
            s.GridSize = 4;
            s.MinBar = 1;
            auto p = MakePainting(401, 299, s);
            // Distinct colours, so a line pixel can never pass for a fill.
            p->Palette = {0,          0xFFFF0000, 0xFF0000FF, 0xFFFFFF00,
                          0xFFFFFFFF, 0xFF000000, 0xFF808080};
            RandomSource random(++seed);
            StartBrastelin(*p, s, random);
            ExpectFillsAndLines(*p, pen);
        }
    }
}

} // namespace
} // namespace brastelin
