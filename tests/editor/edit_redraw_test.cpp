// After any sequence of edits, undos and redos the picture is the one a whole redraw of the model
// gives, and a project saved and read back shows it bit for bit.
#include "editor/area_edits.h"
#include "editor/history.h"
#include "engine/create_painting.h"
#include "engine/drawing.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/painting_redraw.h"
#include "engine/random_source.h"
#include "persistence/project_data.h"
#include "persistence/project_reader.h"
#include "persistence/project_writer.h"
#include "tests/engine/test_paintings.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brastelin {
namespace {

struct Round {
    int32_t type;
    int32_t pen;
    bool edge;
};

std::string Describe(const Round& r, uint64_t seed) {
    return "type " + std::to_string(r.type) + ", pen " + std::to_string(r.pen) + ", edge " +
           std::to_string(r.edge) + ", seed " + std::to_string(seed);
}

std::unique_ptr<Painting> NewPainting(const Round& r, PaintSettings& settings,
                                      RandomSource& random) {
    settings.WidthBar = r.pen;
    settings.CBEdge = r.edge;
    settings.GridSize = 2 + random.Draw(6);
    settings.IterBar = 2 + random.Draw(3);
    settings.MinBar = 1 + random.Draw(10);
    settings.MaxCellBar = 20 + random.Draw(61);
    settings.CBGrid = random.Draw(2) == 1;
    auto p = std::make_unique<Painting>();
    p->PaintType = static_cast<uint8_t>(r.type);
    p->PaintWidth = 160 + random.Draw(120);
    p->PaintHeight = 120 + random.Draw(120);
    p->GridStep = GridStepOf(settings);
    if (!StartBrastelin(*p, settings, random)) {
        return nullptr;
    }
    return p;
}

// A point inside a random live area, or just across one of its sides (to reach a neighbour).
void RandomPoints(const Painting& p, RandomSource& random, int32_t& x, int32_t& y, int32_t& acrossX,
                  int32_t& acrossY) {
    x = random.Draw(p.PaintWidth);
    y = random.Draw(p.PaintHeight);
    acrossX = x;
    acrossY = y;
    const int32_t slot = 1 + random.Draw(p.AreaCount);
    const Rect& a = p.Areas[slot];
    if (!IsLive(a) || a.Width() < 3 || a.Height() < 3) {
        return;
    }
    x = a.Left + 1 + random.Draw(a.Width() - 2);
    y = a.Top + 1 + random.Draw(a.Height() - 2);
    switch (random.Draw(4)) {
    case 0:
        acrossX = a.Right + 1;
        acrossY = y;
        break;
    case 1:
        acrossX = a.Left - 1;
        acrossY = y;
        break;
    case 2:
        acrossX = x;
        acrossY = a.Bottom + 1;
        break;
    default:
        acrossX = x;
        acrossY = a.Top - 1;
        break;
    }
}

// One of seven moves: a recolour, three merges, two cuts, or an undo or redo.
void RandomEdit(Painting& p, History& history, PaintSettings& settings, RandomSource& random) {
    int32_t x, y, acrossX, acrossY;
    RandomPoints(p, random, x, y, acrossX, acrossY);
    switch (random.Draw(7)) {
    case 0:
        Recolor(p, history, settings, 1 + random.Draw(5), x, y);
        break;
    case 1:
    case 2:
    case 3:
        MergeAreas(p, history, settings, x, y, acrossX, acrossY);
        break;
    case 4:
    case 5:
        CutCell(p, history, settings, x, y, random.Draw(2) == 1);
        break;
    default:
        if (random.Draw(2) == 0) {
            history.Undo(p, settings);
        } else {
            history.Redo(p, settings);
        }
        break;
    }
}

struct EditRun {
    std::vector<int32_t> types;
    std::vector<int32_t> pens;
    uint64_t seeds;
    int steps;
};

// Every pen width of both types; then many more of the second type with a one-pixel pen, whose
// grid can put two lines in one place.
const EditRun Runs[] = {
    {{1, 2}, {1, 2, 3, 4, 5, 6, 7}, 6, 60},
    {{2}, {1}, 300, 80},
};

TEST(EditRedraw, EditsUndosAndRedosLeaveThePictureAWholeRedrawAndTheProjectFileGives) {
    for (const EditRun& run : Runs) {
        for (const int32_t type : run.types) {
            for (const int32_t pen : run.pens) {
                for (const bool edge : {false, true}) {
                    for (uint64_t seed = 1; seed <= run.seeds; ++seed) {
                        const Round round{type, pen, edge};
                        RandomSource random(seed * 7919 + pen * 31 + type);
                        PaintSettings settings;
                        const auto painting = NewPainting(round, settings, random);
                        ASSERT_TRUE(painting) << Describe(round, seed);
                        Painting& p = *painting;
                        History history;
                        for (int step = 0; step < run.steps; ++step) {
                            RandomEdit(p, history, settings, random);
                        }
                        // What the bitmap knows of its repeated rows holds through every
                        // change.
                        ASSERT_EQ(testing::FalseRepeatMark(p.PaintBitmap), -1)
                            << Describe(round, seed);
                        Painting redrawn = p;
                        RedrawPainting(redrawn, settings);
                        ASSERT_TRUE(redrawn.PaintBitmap == p.PaintBitmap) << Describe(round, seed);
                        ASSERT_EQ(testing::FalseRepeatMark(redrawn.PaintBitmap), -1)
                            << Describe(round, seed);

                        const ProjectData saved = ProjectDataOf(p, settings);
                        Painting loaded;
                        PaintSettings loadedSettings;
                        ApplyProject(ParseProject(ProjectText(saved), "edited.xml"), loaded,
                                     loadedSettings);
                        RedrawPainting(loaded, loadedSettings);
                        ASSERT_TRUE(loaded.PaintBitmap == p.PaintBitmap) << Describe(round, seed);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace brastelin
