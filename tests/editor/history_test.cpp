/*
 * Checks that the editor's history takes every step back and forward exactly. Seen is the measure:
 * it copies the in-use part of the area, size and colour tables, plus the palette, canvas size,
 * grid step, type, seed and bitmap, and two Seens are equal only when all of these match. Edits
 * run on EditFixture's 2 x 2 grid. Each Undo or Redo gets a copy of the settings, so a test can
 * check what it changed. Whole paintings enter the history as a StateOf taken before the painting
 * is remade, followed by PushPainting.
 */
#include "edit_fixture.h"
#include "editor/area_edits.h"
#include "editor/history.h"
#include "engine/create_painting.h"
#include "engine/post_process.h"
#include "engine/random_source.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace brastelin {
namespace {

using test::EditFixture;

// The model in use and the picture: what Undo and Redo must give back exactly. Slots above the
// area count are out of use and may hold anything.
struct Seen {
    std::vector<Rect> Areas;
    std::vector<int32_t> AreaSizes;
    std::vector<int32_t> AreaColours;
    PaletteColours Palette;
    int32_t PaintWidth, PaintHeight, GridStep, PaintType;
    std::optional<uint64_t> Seed;
    Bitmap32 Picture;

    // Copies AreaCount + 1 entries so that slot 0 is compared too. With the fixture's count of 4
    // that is slots 0 to 4, and whatever an edit leaves above the count never fails an undo.
    explicit Seen(const Painting& p)
        : Areas(p.Areas.begin(), p.Areas.begin() + p.AreaCount + 1),
          AreaSizes(p.AreaSizes.begin(), p.AreaSizes.begin() + p.AreaCount + 1),
          AreaColours(p.AreaColours.begin(), p.AreaColours.begin() + p.AreaCount + 1),
          Palette(p.Palette), PaintWidth(p.PaintWidth), PaintHeight(p.PaintHeight),
          GridStep(p.GridStep), PaintType(p.PaintType), Seed(p.Seed), Picture(p.PaintBitmap) {}

    // Seed is an optional, so an undo must bring back whether the painting had a seed at all, not
    // only its value. The bitmap is compared whole, pixel for pixel.
    bool operator==(const Seen& other) const {
        return Areas == other.Areas && AreaSizes == other.AreaSizes &&
               AreaColours == other.AreaColours && Palette == other.Palette &&
               PaintWidth == other.PaintWidth && PaintHeight == other.PaintHeight &&
               GridStep == other.GridStep && PaintType == other.PaintType && Seed == other.Seed &&
               Picture == other.Picture;
    }
};

// The cases show the sides moving in unevenly: left and top by (pen + 1) / 2, right and bottom by
// pen / 2 in integer division. Pen 5 moves them by 3 and 2, and pen 2 by 1 and 1. Pen 40 on this
// 40 x 40 square moves every side by 20 and collapses it to the point (30, 40).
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

TEST(History, UndoAndRedoWithNothingToTakeChangeNothing) {
    EditFixture f(5);
    const Seen before(*f.painting);
    PaintSettings parameters = f.settings;
    EXPECT_EQ(f.history.Undo(*f.painting, parameters), std::nullopt);
    EXPECT_EQ(f.history.Redo(*f.painting, parameters), std::nullopt);
    EXPECT_EQ(f.history.UndoKind(), std::nullopt);
    EXPECT_EQ(f.history.RedoKind(), std::nullopt);
    EXPECT_TRUE(Seen(*f.painting) == before);
    // Comparing the copy with the fixture's settings shows that an Undo or Redo with nothing to
    // take leaves the settings untouched.
    EXPECT_EQ(parameters, f.settings);
}

TEST(History, TwentyOneEditsGoBackTwentyStepsAndForwardAgain) {
    EditFixture f(3);
    Painting& p = *f.painting;
    std::vector<Seen> states; // after each edit
    // Even edits click area 1 at (10, 10), switching it between black and blue, never its fixture
    // red. Odd edits click area 2 at (40, 10), switching it between red and yellow, never its
    // fixture blue.
    for (int edit = 0; edit < 21; ++edit) {
        const int32_t x = edit % 2 == 0 ? 10 : 40;
        // Never the colour the area has, so every click is a step.
        const int32_t colour = edit % 2 == 0 ? (edit / 2 % 2 == 0 ? ColourBlack : ColourBlue)
                                             : (edit / 2 % 2 == 0 ? ColourRed : ColourYellow);
        ASSERT_EQ(Recolor(p, f.history, f.settings, colour, x, 10), EditResult::Changed) << edit;
        states.push_back(Seen(p));
    }
    // Twenty-one pushes leave the stack at its capacity and drop the first edit. The loops below
    // show this: twenty undos end at states[0], the picture after that first edit, and one more
    // Undo finds nothing.
    EXPECT_EQ(f.history.HistoryTop(), HistoryCapacity);
    PaintSettings parameters = f.settings;
    // Undo number k must give the state after edit 20 - k. The first undo gives states[19], the
    // twentieth states[0]. The redo loop then walks back up to states[20].
    for (int undo = 1; undo <= 20; ++undo) {
        ASSERT_EQ(f.history.Undo(p, parameters), StepKind::Recolour) << "undo " << undo;
        ASSERT_TRUE(Seen(p) == states[20 - undo]) << "undo " << undo;
    }
    EXPECT_EQ(f.history.Undo(p, parameters), std::nullopt);
    EXPECT_TRUE(Seen(p) == states[0]);
    for (int redo = 1; redo <= 20; ++redo) {
        ASSERT_EQ(f.history.Redo(p, parameters), StepKind::Recolour) << "redo " << redo;
        ASSERT_TRUE(Seen(p) == states[redo]) << "redo " << redo;
    }
    EXPECT_EQ(f.history.Redo(p, parameters), std::nullopt);
}

// Recolours area 1, cuts area 2 at (40, 10), undoes the cut, then merges areas 2 and 4 across the
// split at y = 20. The merge must wipe the cut from the redo side, and the undo side then names
// the merge.
TEST(History, ANewStepForgetsTheStepsTakenBack) {
    EditFixture f(4);
    Painting& p = *f.painting;
    PaintSettings parameters = f.settings;
    ASSERT_EQ(Recolor(p, f.history, f.settings, ColourBlack, 10, 10), EditResult::Changed);
    ASSERT_EQ(CutCell(p, f.history, f.settings, 40, 10, true), EditResult::Changed);
    ASSERT_EQ(f.history.Undo(p, parameters), StepKind::Cut);
    EXPECT_EQ(f.history.RedoKind(), StepKind::Cut);
    ASSERT_EQ(MergeAreas(p, f.history, f.settings, 40, 10, 40, 30), EditResult::Changed);
    EXPECT_EQ(f.history.RedoKind(), std::nullopt);
    EXPECT_EQ(f.history.Redo(p, parameters), std::nullopt);
    EXPECT_EQ(f.history.UndoKind(), StepKind::Merge);
}

// Each kind of edit, undone, gives back the model and the very pixels it had before, and done
// again gives those after it, for pen widths with and without the extra line and with the edge
// kept or removed.
struct EditCase {
    const char* name;
    int32_t pen;
    bool edge;
};

class UndoRedoEachEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(UndoRedoEachEdit, RestoresModelAndPixelsBothWays) {
    const EditCase& c = GetParam();
    using Edit = std::function<EditResult(EditFixture&)>;
    struct Kind {
        StepKind kind;
        Edit edit;
    };
    // Four edits on the fixture grid: a recolour of the bottom right area, a merge of the two
    // right areas, and two cuts. One cut is in the top left area with false as its last argument,
    // the other in the bottom right area with true.
    const Kind edits[] = {
        {StepKind::Recolour,
         [](EditFixture& f) {
             return Recolor(*f.painting, f.history, f.settings, ColourBlack, 40, 30);
         }},
        {StepKind::Merge,
         [](EditFixture& f) {
             return MergeAreas(*f.painting, f.history, f.settings, 40, 10, 40, 30);
         }},
        {StepKind::Cut,
         [](EditFixture& f) { return CutCell(*f.painting, f.history, f.settings, 10, 9, false); }},
        {StepKind::Cut,
         [](EditFixture& f) { return CutCell(*f.painting, f.history, f.settings, 45, 30, true); }},
    };
    // Each edit gets a fresh fixture, so its undo is checked against the untouched fixture
    // painting rather than against the previous edit's result. A visible change is required first,
    // since otherwise a restored picture would prove nothing.
    for (const auto& [kind, edit] : edits) {
        EditFixture f(c.pen, c.edge);
        const Seen before(*f.painting);
        ASSERT_EQ(edit(f), EditResult::Changed);
        const Seen after(*f.painting);
        ASSERT_FALSE(after.Picture == before.Picture);
        PaintSettings parameters = f.settings;
        ASSERT_EQ(f.history.Undo(*f.painting, parameters), kind);
        EXPECT_TRUE(Seen(*f.painting) == before) << static_cast<int>(kind);
        ASSERT_EQ(f.history.Redo(*f.painting, parameters), kind);
        EXPECT_TRUE(Seen(*f.painting) == after) << static_cast<int>(kind);
        EXPECT_EQ(parameters, f.settings) << "an edit leaves the parameters alone";
    }
}

INSTANTIATE_TEST_SUITE_P(PensAndEdges, UndoRedoEachEdit,
                         ::testing::Values(EditCase{"Pen1", 1, false}, EditCase{"Pen4", 4, false},
                                           EditCase{"Pen5", 5, false},
                                           EditCase{"Pen5Edge", 5, true},
                                           EditCase{"Pen1Edge", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(History, AnEditIsTakenBackWithThePenItWasDrawnWith) {
    EditFixture f(5);
    const Seen before(*f.painting);
    ASSERT_EQ(Recolor(*f.painting, f.history, f.settings, ColourBlack, 40, 30),
              EditResult::Changed);
    // The pen width control moved since, without a new painting.
    PaintSettings parameters = f.settings;
    // Undo is given a pen of 12, yet the restored pixels must be those of pen 5, the pen the edit
    // was drawn with.
    parameters.WidthBar = 12;
    ASSERT_EQ(f.history.Undo(*f.painting, parameters), StepKind::Recolour);
    EXPECT_TRUE(Seen(*f.painting) == before);
}

// Whole paintings as steps, between edits: new divisions of both types, a new colouring with
// other shares and other parameters, undone and redone step by step, pixel for pixel, with the
// parameters of each painting coming back with it.
struct PaintingCase {
    int32_t type;
    int32_t pen;
    bool edge;
};

class PaintingSteps : public ::testing::TestWithParam<PaintingCase> {};

TEST_P(PaintingSteps, GoBackAndForthWithTheirEditsAndParameters) {
    const PaintingCase& c = GetParam();
    RandomSource random(c.type * 100 + c.pen);
    auto painting = std::make_unique<Painting>();
    Painting& p = *painting;
    p.PaintType = static_cast<uint8_t>(c.type);
    PaintSettings parameters;
    parameters.WidthBar = c.pen;
    parameters.CBEdge = c.edge;
    parameters.GridSize = 4;
    History history;

    std::vector<Seen> states;
    std::vector<PaintSettings> parameterStates;
    const auto record = [&] {
        states.push_back(Seen(p));
        parameterStates.push_back(parameters);
    };
    // Takes the StateOf snapshot of the current painting and parameters before make overwrites
    // them, pushes it as a step of the given kind, and only then switches the parameters to next.
    // A snapshot taken after make would record the new painting as the one replaced.
    const auto newPainting = [&](StepKind kind, const PaintSettings& next,
                                 const std::function<void()>& make) {
        PaintingState replaced = StateOf(p, parameters);
        make();
        history.PushPainting(kind, std::move(replaced));
        parameters = next;
        record();
    };
    p.PaintWidth = 240;
    p.PaintHeight = 160;
    p.GridStep = GridStepOf(parameters);
    // The first painting is only recorded, not pushed, so it is the floor that the undo loop
    // returns to at states[0].
    ASSERT_TRUE(StartBrastelin(p, parameters, random));
    record();
    // A painting of a seed: the seed comes back with it.
    newPainting(StepKind::NewPainting, parameters,
                [&] { ASSERT_TRUE(StartBrastelin(p, parameters, 4242u)); });
    const Rect first = p.Areas[1];
    ASSERT_EQ(Recolor(p, history, parameters, ColourBlack, first.Left + 7, first.Top + 7),
              EditResult::Changed);
    record();

    PaintSettings other = parameters;
    other.WidthBar = c.pen + 3;
    other.GridSize = 6;
    other.CBEdge = !c.edge;
    newPainting(StepKind::NewPainting, other, [&] {
        p.PaintWidth = 200;
        p.PaintHeight = 208;
        p.GridStep = GridStepOf(other);
        ASSERT_TRUE(StartBrastelin(p, other, random));
    });
    // parameters already holds other at this point, because newPainting switched it. The cut is
    // therefore drawn with pen c.pen + 3 and the edge flag flipped.
    ASSERT_EQ(CutCell(p, history, parameters, p.Areas[1].Left + 9, p.Areas[1].Top + 9, true),
              EditResult::Changed);
    record();

    PaintSettings shares = parameters;
    shares.RedSpin = 40;
    shares.WhiteSpin = 30;
    // A new colouring changes one palette entry and runs PostProcess with new red and white shares
    // on the same division. It is pushed as a NewColours step.
    newPainting(StepKind::NewColours, shares, [&] {
        p.Palette[ColourRed] = 0xFFB40000;
        PostProcess(p, shares);
    });

    // Five states follow the first: seed painting, recolour, second painting, cut and new colours.
    // So steps is 5; the undo loop goes from states[4] to states[0] and the redo loop back up to
    // states[5], checking the parameters at each step.
    const int32_t steps = static_cast<int32_t>(states.size()) - 1;
    for (int32_t step = steps - 1; step >= 0; --step) {
        ASSERT_TRUE(history.Undo(p, parameters)) << "undo to " << step;
        ASSERT_TRUE(Seen(p) == states[step]) << "undo to " << step;
        ASSERT_EQ(parameters, parameterStates[step]) << "undo to " << step;
    }
    for (int32_t step = 1; step <= steps; ++step) {
        ASSERT_TRUE(history.Redo(p, parameters)) << "redo to " << step;
        ASSERT_TRUE(Seen(p) == states[step]) << "redo to " << step;
        ASSERT_EQ(parameters, parameterStates[step]) << "redo to " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(TypesAndPens, PaintingSteps,
                         ::testing::Values(PaintingCase{1, 1, false}, PaintingCase{1, 4, true},
                                           PaintingCase{1, 5, false}, PaintingCase{2, 1, false},
                                           PaintingCase{2, 3, true}, PaintingCase{2, 6, false}),
                         [](const auto& info) {
                             return "Type" + std::to_string(info.param.type) + "Pen" +
                                    std::to_string(info.param.pen) +
                                    (info.param.edge ? "Edge" : "");
                         });

} // namespace
} // namespace brastelin
