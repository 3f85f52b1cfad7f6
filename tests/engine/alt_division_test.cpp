/*
 * Tests grid division on canvases set to paint type 2. NextGridLine and DrawGridLines place the
 * lines, and MakeAltBrastelin draws column lines, then row lines, from one random source.
 * DivideGrid numbers the cells and fuses blocks until FusingStops says stop, and FitGridToTables
 * thins a grid with too many cells. The helpers rebuild the grid from the live areas alone:
 * LinesOf collects their edges, IndexOf turns an edge into a line index, and TilesCanvas counts
 * how often each piece between neighbouring lines is covered.
 */
#include "engine/alt_division.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace brastelin {
namespace {

// Sets only the pen width, grid value and surface percent, the three settings these tests vary.
// Everything else keeps the PaintSettings defaults.
PaintSettings GridSettings(int32_t pen, int32_t gridValue, int32_t surfacePercent) {
    PaintSettings s;
    s.WidthBar = pen;
    s.GridSize = gridValue;
    s.MaxCellBar = surfacePercent;
    return s;
}

void SizeCanvas(Painting& p, int32_t width, int32_t height) {
    p.PaintWidth = width;
    p.PaintHeight = height;
    p.PaintType = 2;
}

// Lines 0, width, 2 x width, ... for `cells` cells, the last of them lastWidth wide.
std::vector<int32_t> EvenLines(int32_t cells, int32_t width, int32_t lastWidth) {
    // For example, EvenLines(3, 40, 100) gives {0, 40, 80, 180}: cells + 1 lines, with the last
    // cell 100 wide.
    std::vector<int32_t> lines;
    for (int32_t i = 0; i < cells; ++i) {
        lines.push_back(i * width);
    }
    lines.push_back((cells - 1) * width + lastWidth);
    return lines;
}

// Leaves out live cells of zero width or height, which a pen of 1 can produce, so they neither add
// lines nor count as cover.
bool HasPixels(const Rect& a) {
    return IsLive(a) && a.Width() > 0 && a.Height() > 0;
}

// The distinct x (or y) positions of the lines of slots 1 .. AreaCount, canvas edges included.
std::vector<int32_t> LinesOf(const Painting& p, bool columns) {
    // The set keeps the lines sorted and unique and always holds both canvas edges, even when no
    // area reaches one.
    std::set<int32_t> lines{0, columns ? p.PaintWidth : p.PaintHeight};
    for (int32_t k = 1; k <= p.AreaCount; ++k) {
        const Rect& a = p.Areas[k];
        if (HasPixels(a)) {
            lines.insert(columns ? a.Left : a.Top);
            lines.insert(columns ? a.Right : a.Bottom);
        }
    }
    return {lines.begin(), lines.end()};
}

int32_t IndexOf(const std::vector<int32_t>& lines, int32_t position) {
    // lower_bound returns the position's own index whenever the position is in lines. That holds
    // for every area edge, because LinesOf inserted them all.
    return static_cast<int32_t>(std::lower_bound(lines.begin(), lines.end(), position) -
                                lines.begin());
}

// Whether a line of `lines` lies strictly between first and last.
bool LineBetween(const std::vector<int32_t>& lines, int32_t first, int32_t last) {
    // With lines {0, 40, 80}, first 0 and last 80 give indices 0 and 2; the difference of 2 means
    // the line at 40 lies between. Adjacent lines differ by 1 and give false.
    return IndexOf(lines, last) - IndexOf(lines, first) > 1;
}

// Every pixel of the canvas lies in exactly one area of slots 1 .. AreaCount.
testing::AssertionResult TilesCanvas(const Painting& p) {
    const std::vector<int32_t> xs = LinesOf(p, true);
    const std::vector<int32_t> ys = LinesOf(p, false);
    // The lines cut the canvas into columns x rows pieces. cover holds one counter per piece, row
    // by row, so piece (i, j) sits at j * columns + i.
    const size_t columns = xs.size() - 1;
    std::vector<int32_t> cover(columns * (ys.size() - 1), 0);
    for (int32_t k = 1; k <= p.AreaCount; ++k) {
        const Rect& a = p.Areas[k];
        if (!HasPixels(a)) {
            continue;
        }
        // LinesOf adds an out-of-canvas area's edges all the same, and the pieces beyond the
        // canvas would be counted once. The coverage count alone would therefore miss such an
        // area, so it is checked here.
        if (a.Left < 0 || a.Top < 0 || a.Right > p.PaintWidth || a.Bottom > p.PaintHeight) {
            return testing::AssertionFailure() << "slot " << k << " leaves the canvas";
        }
        // Each area adds one to every piece between its left and right lines and between its top
        // and bottom lines.
        for (int32_t i = IndexOf(xs, a.Left); i < IndexOf(xs, a.Right); ++i) {
            for (int32_t j = IndexOf(ys, a.Top); j < IndexOf(ys, a.Bottom); ++j) {
                ++cover[static_cast<size_t>(j) * columns + static_cast<size_t>(i)];
            }
        }
    }
    // A count of 0 is a gap and a count above 1 is an overlap. c % columns and c / columns turn
    // the counter back into the piece's line positions for the message.
    for (size_t c = 0; c < cover.size(); ++c) {
        if (cover[c] != 1) {
            return testing::AssertionFailure()
                   << "the piece at x = " << xs[c % columns] << ", y = " << ys[c / columns]
                   << " is covered " << cover[c] << " times";
        }
    }
    return testing::AssertionSuccess();
}

// The cases fit (x + 2 x pen + 5 x r) div 4 x 4. For example, x 8, pen 1, r 1 gives 8 + 2 + 5 =
// 15, div 4 = 3, times 4 = 12. A multiple of four therefore stays a multiple of four.
TEST(NextGridLine, StepsByTwicePenPlusFiveRDownToAMultipleOfFour) {
    struct Case {
        int32_t x, pen, r, next;
    } const cases[] = {
        {0, 12, 7, 56},                      // (0 + 24 + 35) div 4 x 4
        {0, 12, 0, 24},                      // the shortest step of pen 12
        {56, 12, 31, 232},                   // (56 + 24 + 155) div 4 x 4
        {8, 1, 0, 8},                        // pen 1 and r = 0: no step, a column of width 0
        {8, 1, 1, 12},     {0, 40, 63, 392}, // the widest pen and grid
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextGridLine(c.x, c.pen, c.r), c.next) << c.x << " " << c.pen << " " << c.r;
    }
}

// With seed 5 the first step for pen 12 is at least 24, so lengths 25 and 48 go straight from 0 to
// the far side. For 24 and 10 the list holds only the far side, without the 0.
TEST(DrawGridLines, StopsTwoPenWidthsShortOfTheFarSide) {
    struct Case {
        int32_t length, pen;
        std::vector<int32_t> lines;
    } const cases[] = {
        {48, 12, {0, 48}}, // the first step already reaches 24 = 48 - 2 x 12
        {25, 12, {0, 25}},
        {24, 12, {24}}, // narrower than 2P + 1: the loop never runs
        {10, 12, {10}},
    };
    for (const Case& c : cases) {
        RandomSource random(5);
        EXPECT_EQ(DrawGridLines(c.length, c.pen, 16, random), c.lines) << c.length;
    }
}

// Every inner line is a multiple of four, so each step is 4 x ((2 x pen + 5 x r) div 4), and the
// cases fit r from 0 to 2 x gridValue - 1. Pen 5 with gridValue 7 gives 10 div 4 x 4 = 8 up to 75
// div 4 x 4 = 72. A 4800-pixel side and 40 seeds give enough steps to reach both ends.
TEST(DrawGridLines, StepsStayInTheirRangeAndReachBothEnds) {
    struct Case {
        int32_t pen, gridValue, shortest, longest;
    } const cases[] = {
        {12, 16, 24, 176}, // 4 x (24 div 4) .. 4 x ((24 + 160 - 5) div 4)
        {1, 2, 0, 16},
        {5, 7, 8, 72},
    };
    for (const Case& c : cases) {
        std::set<int32_t> steps;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            RandomSource random(seed);
            const std::vector<int32_t> lines = DrawGridLines(4800, c.pen, c.gridValue, random);
            ASSERT_GE(lines.size(), 3u);
            EXPECT_EQ(lines.front(), 0);
            EXPECT_EQ(lines.back(), 4800);
            // The last gap must be wider than two pen widths, the room left before the far side.
            EXPECT_GT(lines.back() - lines[lines.size() - 2], 2 * c.pen);
            for (size_t i = 1; i + 1 < lines.size(); ++i) {
                EXPECT_EQ(lines[i] % 4, 0);
                steps.insert(lines[i] - lines[i - 1]);
            }
        }
        EXPECT_EQ(*steps.begin(), c.shortest) << "pen " << c.pen;
        EXPECT_EQ(*steps.rbegin(), c.longest) << "pen " << c.pen;
    }
}

TEST(MakeAltBrastelin, DrawsEveryColumnLineBeforeAnyRowLine) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Painting p;
        SizeCanvas(p, 1200, 800);
        RandomSource random(seed);
        ASSERT_TRUE(MakeAltBrastelin(p, GridSettings(12, 16, 40), random));

        // A second source with the same seed replays the draws. The lines recovered from the areas
        // must equal the column lines followed by the row lines. So the division makes no draw
        // before its column lines and draws its row lines right after them.
        RandomSource replay(seed);
        const std::vector<int32_t> columns = DrawGridLines(1200, 12, 16, replay);
        const std::vector<int32_t> rows = DrawGridLines(800, 12, 16, replay);
        EXPECT_EQ(LinesOf(p, true), columns) << "seed " << seed;
        EXPECT_EQ(LinesOf(p, false), rows) << "seed " << seed;
    }
}

TEST(MakeAltBrastelin, TooFewLinesMakeNoPaintingAndKeepTheLastOne) {
    struct Case {
        int32_t width, height, pen;
    } const cases[] = {
        {48, 800, 12}, // a single column
        {800, 48, 12}, // a single row
        {24, 800, 12}, // narrower than 2P + 1: no column line at all
        {800, 80, 40},
    };
    for (const Case& c : cases) {
        Painting p;
        SizeCanvas(p, 400, 400);
        RandomSource random(3);
        ASSERT_TRUE(MakeAltBrastelin(p, GridSettings(12, 16, 40), random));
        const Painting before = p;

        SizeCanvas(p, c.width, c.height);
        // Each case leaves fewer than two columns or two rows; for example, height 80 with pen 40
        // is under 2 x 40 + 1 = 81, so no row line is drawn. The call must fail and leave the
        // count, tables and picture of the 400 x 400 painting as they were.
        EXPECT_FALSE(MakeAltBrastelin(p, GridSettings(c.pen, 16, 40), random)) << c.width;
        EXPECT_EQ(p.AreaCount, before.AreaCount);
        EXPECT_EQ(p.Areas, before.Areas);
        EXPECT_EQ(p.AreaSizes, before.AreaSizes);
        EXPECT_EQ(p.AreaColours, before.AreaColours);
        EXPECT_TRUE(p.PaintBitmap == before.PaintBitmap) << "the picture shown must stay saved";
    }
}

// The cases fit stopping when attempts > cells / 2 in real division, or when merged >
// surfacePercent / 100 x width x height. 35 cells give 17.5, so 17 goes on and 18 stops. 20 % of
// 100 x 100 is 2000, so 2000 goes on and 2001 stops.
TEST(FusingStops, BothTestsAreStrict) {
    struct Case {
        int32_t attempts, cells;
        int64_t merged;
        int32_t surfacePercent;
        bool stops;
    } const cases[] = {
        {50, 100, 0, 20, false},   {51, 100, 0, 20, true}, // at most 100 / 2 + 1 attempts
        {17, 35, 0, 20, false},    {18, 35, 0, 20, true},  // real division: 17.5
        {1, 100, 2000, 20, false},                         // exactly 20 % goes on
        {1, 100, 2001, 20, true},  {1, 100, 8000, 80, false}, {1, 100, 8001, 80, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FusingStops(c.attempts, c.cells, c.merged, 100, 100, c.surfacePercent), c.stops)
            << c.attempts << " of " << c.cells << ", " << c.merged << " at " << c.surfacePercent;
    }
}

TEST(DivideGrid, NumbersTheCellsColumnByColumn) {
    Painting p;
    SizeCanvas(p, 300, 200);
    RandomSource random(1);
    // Three columns and two rows are too few to fuse. The cell in column a, row b therefore keeps
    // slot (a - 1) x 2 + b; for example, slot 3 is column 2, row 1.
    DivideGrid(p, {{0, 100, 200, 300}, {0, 120, 200}}, 40, random);
    EXPECT_EQ(p.AreaCount, 6);
    EXPECT_EQ(p.Areas[1], (Rect{0, 0, 100, 120}));
    EXPECT_EQ(p.Areas[2], (Rect{0, 120, 100, 200}));
    EXPECT_EQ(p.Areas[3], (Rect{100, 0, 200, 120}));
    EXPECT_EQ(p.Areas[6], (Rect{200, 120, 300, 200}));
    EXPECT_EQ(p.AreaSizes[2], 100 * 80);
}

TEST(DivideGrid, FusesOnlyWithAtLeastFiveColumnsAndFiveRows) {
    struct Case {
        int32_t columns, rows;
        bool fuses;
    } const cases[] = {{4, 11, false}, {11, 4, false}, {5, 5, true}, {5, 11, true}};
    for (const Case& c : cases) {
        Painting p;
        SizeCanvas(p, c.columns * 40, c.rows * 40);
        RandomSource random(9);
        const FusingResult result =
            DivideGrid(p, {EvenLines(c.columns, 40, 40), EvenLines(c.rows, 40, 40)}, 40, random);
        const int32_t cells = c.columns * c.rows;
        EXPECT_EQ(p.AreaCount, cells);
        // Fewer live areas than cells means some block was fused. AreaCount stays at the cell
        // count either way.
        EXPECT_EQ(result.LiveCount < cells, c.fuses) << c.columns << " x " << c.rows;
        if (!c.fuses) {
            EXPECT_EQ(result.Attempts, 0);
            // Without fusing, not one draw may be taken: the next draw must equal the first draw
            // of a fresh source with the same seed.
            RandomSource untouched(9);
            EXPECT_EQ(random.Draw(1000000), untouched.Draw(1000000)) << "no draw without fusing";
        }
    }
}

TEST(DivideGrid, BlocksKeepTheirTopLeftSlotAndLeaveTheLastColumnAndRowAlone) {
    struct Case {
        int32_t columns, rows;
    } const cases[] = {{5, 5}, {8, 6}};
    for (const Case& c : cases) {
        const std::vector<int32_t> xs = EvenLines(c.columns, 40, 40);
        const std::vector<int32_t> ys = EvenLines(c.rows, 40, 40);
        std::set<std::pair<int32_t, int32_t>> everFused;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            Painting p;
            SizeCanvas(p, xs.back(), ys.back());
            RandomSource random(seed);
            const FusingResult result = DivideGrid(p, {xs, ys}, 80, random);
            int32_t live = 0;
            int64_t merged = 0;
            for (int32_t a = 1; a <= c.columns; ++a) {
                for (int32_t b = 1; b <= c.rows; ++b) {
                    // Slots follow the column-by-column numbering, so cell (a, b) is slot (a - 1)
                    // x rows + b.
                    const int32_t slot = (a - 1) * c.rows + b;
                    const Rect& area = p.Areas[slot];
                    // A dead slot has size 0 and is a cell swallowed by a block, so it is recorded
                    // as fused.
                    if (!IsLive(area)) {
                        EXPECT_EQ(p.AreaSizes[slot], 0);
                        everFused.insert({a, b});
                        continue;
                    }
                    ++live;
                    ASSERT_EQ(area.Left, xs[a - 1]) << "slot " << slot << ", seed " << seed;
                    ASSERT_EQ(area.Top, ys[b - 1]) << "slot " << slot << ", seed " << seed;
                    EXPECT_EQ(p.AreaSizes[slot], area.Width() * area.Height());
                    // du and dv count the lines an area spans beyond its own cell. A block thus
                    // covers 2 or 3 cells each way, while keeping the slot and top-left corner of
                    // its first cell.
                    const int32_t du = IndexOf(xs, area.Right) - a;
                    const int32_t dv = IndexOf(ys, area.Bottom) - b;
                    if (du == 0 && dv == 0) {
                        continue;
                    }
                    EXPECT_TRUE(du >= 1 && du <= 2 && dv >= 1 && dv <= 2) << du << " " << dv;
                    merged += p.AreaSizes[slot];
                    for (int32_t i = a; i <= a + du; ++i) {
                        for (int32_t j = b; j <= b + dv; ++j) {
                            everFused.insert({i, j});
                        }
                    }
                }
            }
            EXPECT_EQ(result.LiveCount, live);
            EXPECT_EQ(result.MergedSurface, merged);
        }
        // Over 300 seeds, every cell outside the last column and row must be fused at least once,
        // and no cell inside them ever. In the 5 x 5 grid that is exactly the 4 x 4 cells at the
        // top left.
        std::set<std::pair<int32_t, int32_t>> fusable;
        for (int32_t a = 1; a <= c.columns - 1; ++a) {
            for (int32_t b = 1; b <= c.rows - 1; ++b) {
                fusable.insert({a, b});
            }
        }
        EXPECT_EQ(everFused, fusable) << c.columns << " x " << c.rows;
    }
}

TEST(DivideGrid, StopsAfterHalfTheCellsPlusOneAttempts) {
    struct Case {
        int32_t columns, rows, attempts;
    } const cases[] = {{10, 10, 51}, {7, 5, 18}};
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            // Tiny cells beside a vast last column and row: the blocks never reach 20 %.
            const std::vector<int32_t> xs = EvenLines(c.columns, 4, 10000);
            const std::vector<int32_t> ys = EvenLines(c.rows, 4, 10000);
            Painting p;
            SizeCanvas(p, xs.back(), ys.back());
            RandomSource random(seed);
            EXPECT_EQ(DivideGrid(p, {xs, ys}, 20, random).Attempts, c.attempts);
        }
    }
}

TEST(DivideGrid, StopsAtTheFirstBlockPastTheSurfaceShare) {
    // Ten 40-pixel cells each way on 400 x 400: the share is 0.2 x 160000 = 32000 and one cell is
    // 1600. Runs cut by the 51-attempt limit are skipped. Otherwise the merged surface must pass
    // the share, while the surface less 9 cells (14400, the most a 3 x 3 block holds) must not
    // exceed it. This bounds how far the last block can overshoot.
    const int32_t cell = 40 * 40;
    const double share = 0.2 * 400 * 400;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Painting p;
        SizeCanvas(p, 400, 400);
        RandomSource random(seed);
        const FusingResult result =
            DivideGrid(p, {EvenLines(10, 40, 40), EvenLines(10, 40, 40)}, 20, random);
        if (result.Attempts == 51) {
            continue;
        }
        EXPECT_GT(result.MergedSurface, share) << "seed " << seed;
        EXPECT_LE(result.MergedSurface - 9 * cell, share) << "seed " << seed;
    }
}

// 2000 x 11 = 22000 cells fit and stay; in 3000 x 11 only the 3000 side thins, to 1500. The loop
// below checks three things: the outer edges are kept, every kept edge comes from the originals,
// and the last inner edge never moves right, so the last cell can only widen.
TEST(FitGridToTables, ThinsOnlyAsFarAsTheTablesNeed) {
    struct Case {
        int32_t columns, rows, fittedColumns, fittedRows;
    } const cases[] = {
        {100, 100, 100, 100}, {2000, 11, 2000, 11}, // 22000 cells fit exactly
        {3000, 11, 1500, 11}, {11, 3000, 11, 1500}, // only the side with more cells thins
        {600, 600, 120, 150},                       // raised in turn: 18000 cells
    };
    for (const Case& c : cases) {
        GridLines grid{EvenLines(c.columns, 4, 100), EvenLines(c.rows, 4, 100)};
        const GridLines original = grid;
        FitGridToTables(grid);
        EXPECT_EQ(grid.ColumnEdges.size() - 1, static_cast<size_t>(c.fittedColumns));
        EXPECT_EQ(grid.RowEdges.size() - 1, static_cast<size_t>(c.fittedRows));
        EXPECT_LE(grid.CellCount(), MaxAreas);
        for (const auto& [kept, all] : {std::pair{grid.ColumnEdges, original.ColumnEdges},
                                        std::pair{grid.RowEdges, original.RowEdges}}) {
            EXPECT_EQ(kept.front(), all.front());
            EXPECT_EQ(kept.back(), all.back());
            EXPECT_TRUE(std::includes(all.begin(), all.end(), kept.begin(), kept.end()));
            EXPECT_LE(kept[kept.size() - 2], all[all.size() - 2]) << "the last cell only grows";
        }
    }
}

// Every live area of a finished division: the canvas tiled, lines on multiples of 4, the table
// largest first, and the last column and row never part of a block.
void ExpectGridPainting(const Painting& p) {
    // Only the inner lines are checked for multiples of four; the last entry is the canvas size,
    // which need not be one.
    ASSERT_TRUE(TilesCanvas(p));
    const std::vector<int32_t> xs = LinesOf(p, true);
    const std::vector<int32_t> ys = LinesOf(p, false);
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        EXPECT_EQ(xs[i] % 4, 0) << "column line " << xs[i];
    }
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        EXPECT_EQ(ys[i] % 4, 0) << "row line " << ys[i];
    }
    for (int32_t k = 1; k <= p.AreaCount; ++k) {
        const Rect& a = p.Areas[k];
        // Sizes must not rise from one slot to the next across all slots, dead ones included. So a
        // finished painting's table runs largest first, not in DivideGrid's column order.
        if (k > 1) {
            EXPECT_LE(p.AreaSizes[k], p.AreaSizes[k - 1]) << "slot " << k;
        }
        if (!HasPixels(a)) {
            continue;
        }
        EXPECT_EQ(p.AreaSizes[k], a.Width() * a.Height());
        // An area on the right canvas edge lies in the last column, so it may span no row line;
        // one that did would be a fused last column.
        if (a.Right == p.PaintWidth) {
            EXPECT_FALSE(LineBetween(ys, a.Top, a.Bottom)) << "last column fused at " << k;
        }
        if (a.Bottom == p.PaintHeight) {
            EXPECT_FALSE(LineBetween(xs, a.Left, a.Right)) << "last row fused at " << k;
        }
    }
}

// Whether some area spans more than one column or row.
bool HasFusedBlock(const Painting& p) {
    const std::vector<int32_t> xs = LinesOf(p, true);
    const std::vector<int32_t> ys = LinesOf(p, false);
    for (int32_t k = 1; k <= p.AreaCount; ++k) {
        const Rect& a = p.Areas[k];
        // A line strictly inside either span means the area covers more than one column or row.
        if (HasPixels(a) &&
            (LineBetween(xs, a.Left, a.Right) || LineBetween(ys, a.Top, a.Bottom))) {
            return true;
        }
    }
    return false;
}

TEST(MakeAltBrastelin, LiveAreasTileTheCanvasOnTheFourPixelGrid) {
    struct Case {
        int32_t width, height, pen, gridValue, surfacePercent;
        uint64_t seeds;
    } const cases[] = {
        {1200, 800, 4, 20, 40, 12}, // a fresh settings file
        {1200, 800, 12, 16, 20, 12}, {2400, 2400, 40, 32, 80, 12}, {300, 200, 1, 2, 50, 12},
        {4800, 4800, 1, 2, 40, 3}, // hundreds of lines each way: thinned to fit the tables
    };
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= c.seeds; ++seed) {
            Painting p;
            SizeCanvas(p, c.width, c.height);
            RandomSource random(seed);
            ASSERT_TRUE(
                MakeAltBrastelin(p, GridSettings(c.pen, c.gridValue, c.surfacePercent), random));
            SCOPED_TRACE(testing::Message()
                         << c.width << " x " << c.height << " pen " << c.pen << ", seed " << seed);
            // AreaCount must fit the tables even at 4800 x 4800 with pen 1, where hundreds of
            // lines per side are thinned first. Every run must also fuse at least one block.
            EXPECT_LE(p.AreaCount, MaxAreas);
            ExpectGridPainting(p);
            EXPECT_TRUE(HasFusedBlock(p));
        }
    }
}

TEST(MakeAltBrastelin, PenWidthOneKeepsEveryAreaBesideZeroWidthColumns) {
    int32_t zeroWidthCells = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Painting p;
        SizeCanvas(p, 300, 200);
        RandomSource random(seed);
        // Pen 1 with grid value 2 allows a step of 0 (NextGridLine(8, 1, 0) = 8), so two lines can
        // coincide and leave a column of width 0.
        ASSERT_TRUE(MakeAltBrastelin(p, GridSettings(1, 2, 40), random));
        ExpectGridPainting(p);
        // A fresh table holds EmptyArea above the cells, so every live slot counts.
        int32_t live = 0;
        // Counts across the whole table, so a zero-width area must still be a live slot within
        // AreaCount rather than be dropped.
        for (int32_t k = 1; k <= MaxAreas; ++k) {
            if (IsLive(p.Areas[k])) {
                ++live;
                zeroWidthCells += p.Areas[k].Width() == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(live, p.AreaCount) << "seed " << seed;
    }
    // At least one zero-width column must come up across the 20 seeds; otherwise the loop above
    // would never have exercised that case.
    EXPECT_GT(zeroWidthCells, 0) << "no column of width 0 came up";
}

} // namespace
} // namespace brastelin
