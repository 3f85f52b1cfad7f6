#include "edit_fixture.h"
#include "editor/area_edits.h"
#include "engine/painting_redraw.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace brastelin {
namespace {

using test::EditFixture;
using test::SplitX;
using test::SplitY;

TEST(AreaAt, BoundaryCoordinatesLieInNoAreaAndTheOutlineRingBelongsToItsArea) {
    EditFixture f(4); // areas start at h = 2
    struct Case {
        int32_t x, y, slot;
    };
    const Case cases[] = {
        {SplitX, 10, 0},     {SplitX - 1, 10, 1}, {SplitX + 1, 10, 2}, {10, SplitY, 0},
        {10, SplitY + 1, 3}, {SplitX, SplitY, 0}, {2, 10, 0},          {3, 3, 1},
        {57, 37, 4},         {58, 37, 0},         {-5, -5, 0},         {1000, 10, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AreaAt(*f.painting, c.x, c.y), c.slot) << c.x << ", " << c.y;
    }
    f.painting->Areas[1] = EmptyArea;
    EXPECT_EQ(AreaAt(*f.painting, 10, 10), 0) << "a dead slot never matches";
}

TEST(Recolor, FillsTheInteriorOnlyAndMakesNoStepForTheSameColourOrOffAnArea) {
    EditFixture f(4);
    EXPECT_EQ(Recolor(*f.painting, f.history, f.settings, ColourBlack, 3, 3), EditResult::Changed);
    EXPECT_EQ(f.painting->AreaColours[1], ColourBlack);
    EXPECT_EQ(f.Pixel(4, 4), f.Colour(ColourBlack)); // first interior pixel: h + o = 2
    EXPECT_EQ(f.Pixel(SplitX - 3, SplitY - 3), f.Colour(ColourBlack));
    EXPECT_EQ(f.Pixel(SplitX - 1, 10), f.painting->PenColour) << "the outline stays";
    EXPECT_EQ(f.Pixel(SplitX + 2, 10), f.Colour(ColourBlue)) << "the neighbour stays";

    EXPECT_EQ(f.history.HistoryTop(), 1);
    EXPECT_EQ(Recolor(*f.painting, f.history, f.settings, ColourBlack, 10, 10),
              EditResult::SameColour);
    EXPECT_EQ(Recolor(*f.painting, f.history, f.settings, ColourBlack, SplitX, 10),
              EditResult::NoArea);
    EXPECT_EQ(f.history.HistoryTop(), 1);
}

struct MergeCase {
    const char* name;
    int32_t downX, downY, upX, upY;
    EditResult result;
    int32_t grown, emptied;
    Rect grownRect;
};

class Merge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(Merge, JoinsOnlyAreasThatShareAWholeSideInThePressAreasColour) {
    const MergeCase& c = GetParam();
    EditFixture f(4);
    const Painting before = *f.painting;
    const EditResult result =
        MergeAreas(*f.painting, f.history, f.settings, c.downX, c.downY, c.upX, c.upY);
    EXPECT_EQ(result, c.result);
    if (c.result != EditResult::Changed) {
        EXPECT_EQ(f.painting->Areas, before.Areas);
        EXPECT_TRUE(f.painting->PaintBitmap == before.PaintBitmap);
        EXPECT_EQ(f.history.HistoryTop(), 0);
        return;
    }
    EXPECT_EQ(f.painting->Areas[c.grown], c.grownRect);
    EXPECT_EQ(f.painting->Areas[c.emptied], EmptyArea);
    EXPECT_EQ(f.painting->AreaColours[c.emptied], before.AreaColours[c.emptied]);
    EXPECT_EQ(f.painting->AreaCount, 4);
    EXPECT_EQ(f.history.HistoryTop(), 1);
    // The line that divided the two now has the press area's colour.
    const Rect& g = c.grownRect;
    const Colour32 colour = f.Colour(before.AreaColours[c.grown]);
    const bool across = g.Width() > SplitX;
    EXPECT_EQ(across ? f.Pixel(SplitX, (g.Top + g.Bottom) / 2)
                     : f.Pixel((g.Left + g.Right) / 2, SplitY),
              colour);
}

INSTANTIATE_TEST_SUITE_P(
    EachWay, Merge,
    ::testing::Values(
        MergeCase{"Below", 10, 10, 10, 30, EditResult::Changed, 1, 3, {2, 2, SplitX, 38}},
        MergeCase{"Above", 10, 30, 10, 10, EditResult::Changed, 3, 1, {2, 2, SplitX, 38}},
        MergeCase{"Right", 10, 10, 40, 10, EditResult::Changed, 1, 2, {2, 2, 58, SplitY}},
        MergeCase{"Left", 40, 30, 10, 30, EditResult::Changed, 4, 3, {2, SplitY, 58, 38}},
        MergeCase{"Diagonal", 10, 10, 40, 30, EditResult::NotNeighbours, 0, 0, {}},
        MergeCase{"SameArea", 10, 10, 20, 15, EditResult::SameArea, 0, 0, {}},
        MergeCase{"ReleaseOnALine", 10, 10, SplitX, 10, EditResult::NoArea, 0, 0, {}},
        MergeCase{"PressOutside", 0, 0, 10, 10, EditResult::NoArea, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Merge, AShorterNeighbourWithAPartlySharedSideIsNotJoined) {
    EditFixture f(4);
    ASSERT_EQ(MergeAreas(*f.painting, f.history, f.settings, 10, 10, 40, 10), EditResult::Changed);
    // The top row is now one wide area; the bottom left area shares only part of its side.
    EXPECT_EQ(MergeAreas(*f.painting, f.history, f.settings, 10, 30, 10, 10),
              EditResult::NotNeighbours);
    EXPECT_EQ(f.history.HistoryTop(), 1);
}

// A grid with two lines in one place holds slots without surface on them. A merge across such
// a line takes them away too, or a whole redraw of the model would draw a piece of the line
// back across the merged area; Undo gives them back.
TEST(Merge, EmptiesTheSlotsWithoutSurfaceOnTheSideItTakesAway) {
    EditFixture f(1);
    Painting& p = *f.painting;
    p.AreaCount = 7;
    p.Areas[5] = {4, SplitY, 20, SplitY};  // on the line between areas 1 and 3
    p.Areas[6] = {SplitX, 4, SplitX, 12};  // on the line between areas 1 and 2
    p.Areas[7] = {20, SplitY, 45, SplitY}; // partly on it, reaching on under area 2
    for (int32_t slot = 5; slot <= 7; ++slot) {
        p.AreaColours[slot] = ColourBlue;
    }
    RedrawPainting(p, f.settings);
    const Painting before = p;

    ASSERT_EQ(MergeAreas(p, f.history, f.settings, 10, 10, 10, 30), EditResult::Changed);
    EXPECT_EQ(p.Areas[5], EmptyArea);
    EXPECT_EQ(p.Areas[6], before.Areas[6]) << "not on the side taken away";
    EXPECT_EQ(p.Areas[7], EmptyArea);
    Painting redrawn = p;
    RedrawPainting(redrawn, f.settings);
    EXPECT_TRUE(redrawn.PaintBitmap == p.PaintBitmap);

    PaintSettings parameters = f.settings;
    ASSERT_EQ(f.history.Undo(p, parameters), StepKind::Merge);
    EXPECT_EQ(p.Areas, before.Areas);
    EXPECT_TRUE(p.PaintBitmap == before.PaintBitmap);
}

struct CutCase {
    int32_t pen;
    std::vector<int32_t> lineOffsets; // around the cut coordinate
};

class Cut : public ::testing::TestWithParam<CutCase> {};

// The new line covers X - h .. X + h - 1, and X + h for an odd pen; X alone for pen width 1.
TEST_P(Cut, DrawsTheNewLineAroundThePointAndAppendsTheRightOrBottomPart) {
    const CutCase& c = GetParam();
    for (const bool vertical : {true, false}) {
        EditFixture f(c.pen);
        const Painting before = *f.painting;
        const int32_t X = 15;
        const int32_t Y = 10;
        ASSERT_EQ(CutCell(*f.painting, f.history, f.settings, X, Y, vertical), EditResult::Changed);
        const Painting& p = *f.painting;
        ASSERT_EQ(p.AreaCount, 5);
        const Rect old = before.Areas[1];
        const Rect kept = vertical ? Rect{old.Left, old.Top, X, old.Bottom}
                                   : Rect{old.Left, old.Top, old.Right, Y};
        const Rect appended = vertical ? Rect{X, old.Top, old.Right, old.Bottom}
                                       : Rect{old.Left, Y, old.Right, old.Bottom};
        EXPECT_EQ(p.Areas[1], kept);
        EXPECT_EQ(p.Areas[5], appended);
        EXPECT_EQ(p.AreaColours[5], p.AreaColours[1]);

        // Along a line through the area, away from its other lines, exactly the cut's pixels
        // changed to line colour.
        for (int32_t d = -4; d <= 4; ++d) {
            const bool line =
                std::find(c.lineOffsets.begin(), c.lineOffsets.end(), d) != c.lineOffsets.end();
            const Colour32 pixel = vertical ? f.Pixel(X + d, 12) : f.Pixel(8, Y + d);
            const Colour32 expected = line ? p.PenColour : f.Colour(ColourRed);
            EXPECT_EQ(pixel == p.PenColour || pixel == p.Palette[ColourLine], line)
                << "pen " << c.pen << (vertical ? " column " : " row ") << d;
            if (!line) {
                EXPECT_EQ(pixel, expected);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PenWidths, Cut,
                         ::testing::Values(CutCase{1, {0}}, CutCase{4, {-2, -1, 0, 1}},
                                           CutCase{5, {-2, -1, 0, 1, 2}}),
                         [](const auto& info) { return "Pen" + std::to_string(info.param.pen); });

TEST(Cut, OnTheGridAPointSnappedOntoABoundaryCutsNothing) {
    EditFixture f(4);
    f.settings.CBGrid = true; // grid step 10
    // X 31 snaps onto the boundary 30: nothing, though a horizontal cut only uses Y.
    EXPECT_EQ(CutCell(*f.painting, f.history, f.settings, 31, 13, false), EditResult::NoArea);
    EXPECT_EQ(f.painting->AreaCount, 4);
    // X 47 snaps to 40 and Y 13 to 10: the top right area is cut at y = 10.
    ASSERT_EQ(CutCell(*f.painting, f.history, f.settings, 47, 13, false), EditResult::Changed);
    EXPECT_EQ(f.painting->Areas[2].Bottom, 10);
    EXPECT_EQ(f.painting->Areas[5].Top, 10);
}

TEST(Cut, AFullTableRefusesTheCutAndChangesNothing) {
    EditFixture f(4);
    Painting& p = *f.painting;
    for (int32_t slot = 5; slot <= MaxAreas; ++slot) {
        p.Areas[slot] = EmptyArea;
    }
    p.AreaCount = MaxAreas;
    const Painting before = p;
    EXPECT_EQ(CutCell(p, f.history, f.settings, 10, 10, true), EditResult::TableFull);
    EXPECT_EQ(p.AreaCount, MaxAreas);
    EXPECT_EQ(p.Areas, before.Areas);
    EXPECT_TRUE(p.PaintBitmap == before.PaintBitmap);
    EXPECT_EQ(f.history.HistoryTop(), 0);
}

} // namespace
} // namespace brastelin
