#include "edit_fixture.h"
#include "editor/area_edits.h"
#include "editor/history.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace brastelin {
namespace {

using test::EditFixture;

TEST(InteriorRect, StartsOnePixelFurtherInForAnOddPen) {
    const Rect area{10, 20, 50, 60};
    struct Case {
        int32_t pen;
        Rect interior;
    };
    const Case cases[] = {
        {1, {11, 21, 50, 60}}, {2, {11, 21, 49, 59}},  {4, {12, 22, 48, 58}},
        {5, {13, 23, 48, 58}}, {40, {30, 40, 30, 40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InteriorRect(area, c.pen), c.interior) << "pen " << c.pen;
    }
}

TEST(ApplyHistory, OnAnEmptyHistoryChangesNothing) {
    EditFixture f(5);
    const Painting before = *f.painting;
    EXPECT_FALSE(ApplyHistory(*f.painting, f.history, f.settings));
    EXPECT_EQ(f.painting->Areas, before.Areas);
    EXPECT_EQ(f.painting->AreaColours, before.AreaColours);
    EXPECT_TRUE(f.painting->PaintBitmap == before.PaintBitmap);
}

TEST(ApplyHistory, TwentyOneEditsGoBackTwentyStepsAndNoFurther) {
    EditFixture f(3);
    Painting& p = *f.painting;
    std::vector<Painting> states; // after each edit
    for (int edit = 0; edit < 21; ++edit) {
        const int32_t x = edit % 2 == 0 ? 10 : 40;
        ASSERT_EQ(Recolor(p, f.history, f.settings, 1 + edit % 5, x, 10), EditResult::Changed);
        states.push_back(p);
    }
    EXPECT_EQ(f.history.HistoryTop, HistoryCapacity);
    for (int undo = 1; undo <= 20; ++undo) {
        ASSERT_TRUE(ApplyHistory(p, f.history, f.settings)) << "undo " << undo;
        const Painting& expected = states[20 - undo];
        ASSERT_EQ(p.AreaColours, expected.AreaColours) << "undo " << undo;
        ASSERT_TRUE(p.PaintBitmap == expected.PaintBitmap) << "undo " << undo;
    }
    const Painting afterFirst = p;
    EXPECT_FALSE(ApplyHistory(p, f.history, f.settings));
    EXPECT_EQ(p.AreaColours, afterFirst.AreaColours);
    EXPECT_TRUE(p.PaintBitmap == afterFirst.PaintBitmap);
}

// Each kind of edit, undone, gives back the model and the very pixels it had before, for pen
// widths with and without the extra line and with the edge kept or removed.
struct UndoCase {
    const char* name;
    int32_t pen;
    bool edge;
};

class UndoEachEdit : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoEachEdit, RestoresModelAndPixels) {
    const UndoCase& c = GetParam();
    using Edit = std::function<EditResult(EditFixture&)>;
    const std::pair<const char*, Edit> edits[] = {
        {"recolour",
         [](EditFixture& f) {
             return Recolor(*f.painting, f.history, f.settings, ColourBlack, 40, 30);
         }},
        {"merge",
         [](EditFixture& f) {
             return MergeAreas(*f.painting, f.history, f.settings, 40, 10, 40, 30);
         }},
        {"horizontal cut",
         [](EditFixture& f) { return CutCell(*f.painting, f.history, f.settings, 10, 9, false); }},
        {"vertical cut",
         [](EditFixture& f) { return CutCell(*f.painting, f.history, f.settings, 45, 30, true); }},
    };
    for (const auto& [name, edit] : edits) {
        EditFixture f(c.pen, c.edge);
        const Painting before = *f.painting;
        ASSERT_EQ(edit(f), EditResult::Changed) << name;
        ASSERT_FALSE(f.painting->PaintBitmap == before.PaintBitmap) << name;
        ASSERT_TRUE(ApplyHistory(*f.painting, f.history, f.settings)) << name;
        EXPECT_EQ(f.painting->AreaCount, before.AreaCount) << name;
        EXPECT_EQ(f.painting->Areas, before.Areas) << name;
        for (int32_t slot = 1; slot <= before.AreaCount; ++slot) {
            EXPECT_EQ(f.painting->AreaColours[slot], before.AreaColours[slot]) << name;
        }
        EXPECT_TRUE(f.painting->PaintBitmap == before.PaintBitmap) << name;
        EXPECT_TRUE(f.history.Empty()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(PensAndEdges, UndoEachEdit,
                         ::testing::Values(UndoCase{"Pen1", 1, false}, UndoCase{"Pen4", 4, false},
                                           UndoCase{"Pen5", 5, false},
                                           UndoCase{"Pen5Edge", 5, true},
                                           UndoCase{"Pen1Edge", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brastelin
