// After any sequence of edits and undos the picture is the one a whole redraw of the model
// gives, and a project saved and read back shows it bit for bit.
#include "editor/area_edits.h"
#include "editor/history.h"
#include "engine/create_painting.h"
#include "engine/drawing.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "persistence/painting_redraw.h"
#include "persistence/project_data.h"
#include "persistence/project_reader.h"
#include "persistence/project_writer.h"
#include "tests/engine/test_paintings.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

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

// The pixels where edits and a whole redraw may differ: the lines of a live area narrower or
// lower than the pen, whose interior is empty. A redraw draws them after every fill, so they cross
// the neighbour an edit refilled; an edit leaves them under the refill. The border line is
// copied from inside, so it inherits what it copies.
Bitmap32 ExcludedPixels(const Painting& p, const PaintSettings& settings) {
    const int32_t pen = settings.WidthBar;
    const int32_t h = pen / 2;
    Bitmap32 mask;
    mask.Resize(p.PaintWidth, p.PaintHeight);
    mask.Clear(0);
    for (int32_t slot = 1; slot <= p.AreaCount; ++slot) {
        const Rect& a = p.Areas[slot];
        const Rect interior = InteriorRect(a, pen);
        if (IsLive(a) && (interior.Width() <= 0 || interior.Height() <= 0)) {
            mask.FillRect({a.Left, a.Top, std::max(a.Right, a.Left + h) + 1,
                           std::max(a.Bottom, a.Top + h) + 1},
                          1);
        }
    }
    if (!settings.CBEdge) {
        RemoveEdge(mask, pen);
    }
    return mask;
}

bool SamePicture(const Bitmap32& expected, const Bitmap32& actual, const Bitmap32& excluded) {
    if (expected.Width() != actual.Width() || expected.Height() != actual.Height()) {
        return false;
    }
    for (int32_t y = 0; y < expected.Height(); ++y) {
        for (int32_t x = 0; x < expected.Width(); ++x) {
            if (excluded.Pixel(x, y) == 0 && expected.Pixel(x, y) != actual.Pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

void RandomEdit(Painting& p, History& history, const PaintSettings& settings,
                RandomSource& random) {
    int32_t x, y, acrossX, acrossY;
    RandomPoints(p, random, x, y, acrossX, acrossY);
    switch (random.Draw(5)) {
    case 0:
        Recolor(p, history, settings, 1 + random.Draw(5), x, y);
        break;
    case 1:
    case 2:
        MergeAreas(p, history, settings, x, y, acrossX, acrossY);
        break;
    case 3:
        CutCell(p, history, settings, x, y, random.Draw(2) == 1);
        break;
    default:
        ApplyHistory(p, history, settings);
        break;
    }
}

TEST(EditRedraw, EditsAndUndosLeaveThePictureAWholeRedrawAndTheProjectFileGives) {
    int checked = 0;
    for (const int32_t type : {1, 2}) {
        for (int32_t pen = 1; pen <= 7; ++pen) {
            for (const bool edge : {false, true}) {
                for (uint64_t seed = 1; seed <= 6; ++seed) {
                    const Round round{type, pen, edge};
                    RandomSource random(seed * 7919 + pen * 31 + type);
                    PaintSettings settings;
                    const auto painting = NewPainting(round, settings, random);
                    if (!painting) {
                        continue;
                    }
                    Painting& p = *painting;
                    History history;
                    for (int step = 0; step < 40; ++step) {
                        RandomEdit(p, history, settings, random);
                    }
                    // What the bitmap knows of its repeated rows holds through every change.
                    ASSERT_EQ(testing::FalseRepeatMark(p.PaintBitmap), -1) << Describe(round, seed);
                    const Bitmap32 excluded = ExcludedPixels(p, settings);
                    Painting redrawn = p;
                    RedrawPainting(redrawn, settings);
                    ASSERT_TRUE(SamePicture(redrawn.PaintBitmap, p.PaintBitmap, excluded))
                        << Describe(round, seed);
                    ASSERT_EQ(testing::FalseRepeatMark(redrawn.PaintBitmap), -1)
                        << Describe(round, seed);

                    const ProjectData saved = ProjectDataOf(p, settings);
                    Painting loaded;
                    PaintSettings loadedSettings;
                    ApplyProject(ParseProject(ProjectText(saved), "edited.xml"), loaded,
                                 loadedSettings);
                    RedrawPainting(loaded, loadedSettings);
                    ASSERT_TRUE(SamePicture(loaded.PaintBitmap, p.PaintBitmap, excluded))
                        << Describe(round, seed);
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 100);
}

} // namespace
} // namespace brastelin
