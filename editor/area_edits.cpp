#include "editor/area_edits.h"

#include "editor/history.h"
#include "engine/drawing.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"

#include <span>
#include <vector>

namespace brastelin {

namespace {

// Every edit ends alike: the frame and the outlines of the given slots are drawn, and the border
// line goes again unless it is to be kept. With a one-pixel pen the right and bottom areas'
// interiors take in the frame's last column and row, so a refill must draw the frame again.
EditResult Finish(Painting& p, const PaintSettings& settings,
                  std::span<const int32_t> outlined = {}) {
    DrawOutlines(p, settings.WidthBar, outlined);
    if (!settings.CBEdge) {
        RemoveEdge(p.PaintBitmap, settings.WidthBar);
    }
    return EditResult::Changed;
}

void FillInterior(Painting& p, int32_t slot, int32_t colour, int32_t PenWidth) {
    p.PaintBitmap.FillRect(InteriorRect(p.Areas[slot], PenWidth), p.Palette[colour]);
}

// Grows A over B when B borders A along a whole side, in the order below, above, right, left.
bool JoinWholeSide(Rect& a, const Rect& b) {
    if (a.Left == b.Left && a.Right == b.Right) {
        if (a.Bottom == b.Top) {
            a.Bottom = b.Bottom;
            return true;
        }
        if (a.Top == b.Bottom) {
            a.Top = b.Top;
            return true;
        }
    }
    if (a.Top == b.Top && a.Bottom == b.Bottom) {
        if (a.Right == b.Left) {
            a.Right = b.Right;
            return true;
        }
        if (a.Left == b.Right) {
            a.Left = b.Left;
            return true;
        }
    }
    return false;
}

// Slots without surface whose line runs into the inside of a merged area. A grid with two
// lines in one place holds such slots; drawn whole, each would put back a piece of the line the
// merge covered, so the merge empties them too. Their lines elsewhere are the outlines of the
// areas beside them as well.
void AddSlotsWithoutSurfaceInside(const Painting& p, const Rect& merged, int32_t A, int32_t B,
                                  std::vector<int32_t>& slots) {
    for (int32_t slot = 1; slot <= p.AreaCount; ++slot) {
        const Rect& s = p.Areas[slot];
        const bool flat = s.Width() == 0 || s.Height() == 0;
        if (slot != A && slot != B && IsLive(s) && flat && s.Left < merged.Right &&
            s.Right > merged.Left && s.Top < merged.Bottom && s.Bottom > merged.Top) {
            slots.push_back(slot);
        }
    }
}

// Rounds a cut point down onto the grid, then onto an even pixel.
int32_t SnapToGrid(int32_t value, int32_t GridStep) {
    value = value / GridStep * GridStep;
    return value / 2 * 2;
}

} // namespace

int32_t AreaAt(const Painting& p, int32_t x, int32_t y) {
    for (int32_t i = 1; i <= p.AreaCount; ++i) {
        const Rect& a = p.Areas[i];
        if (a.Left < x && x < a.Right && a.Top < y && y < a.Bottom) {
            return i;
        }
    }
    return 0;
}

EditResult Recolor(Painting& p, History& history, const PaintSettings& settings,
                   int32_t ActiveColour, int32_t X, int32_t Y) {
    const int32_t i = AreaAt(p, X, Y);
    if (i == 0) {
        return EditResult::NoArea;
    }
    if (p.AreaColours[i] == ActiveColour) {
        return EditResult::SameColour;
    }
    const int32_t slots[] = {i};
    CreateHistory(p, history, StepKind::Recolour, slots, settings);
    p.AreaColours[i] = ActiveColour;
    FillInterior(p, i, ActiveColour, settings.WidthBar);
    return Finish(p, settings);
}

EditResult MergeAreas(Painting& p, History& history, const PaintSettings& settings, int32_t DownX,
                      int32_t DownY, int32_t X, int32_t Y) {
    const int32_t A = AreaAt(p, DownX, DownY);
    const int32_t B = AreaAt(p, X, Y);
    if (A == 0 || B == 0) {
        return EditResult::NoArea;
    }
    if (A == B) {
        return EditResult::SameArea;
    }
    if (p.AreaColours[A] == 0) {
        return EditResult::NotColoured;
    }
    // An area that reaches off the canvas (a hand-written project can hold one) stays as it is.
    if (p.Areas[A].Left < 0 || p.Areas[A].Top < 0 || p.Areas[B].Left < 0 || p.Areas[B].Top < 0) {
        return EditResult::NoArea;
    }
    Rect merged = p.Areas[A];
    if (!JoinWholeSide(merged, p.Areas[B])) {
        return EditResult::NotNeighbours;
    }
    std::vector<int32_t> slots{A, B};
    AddSlotsWithoutSurfaceInside(p, merged, A, B, slots);
    CreateHistory(p, history, StepKind::Merge, slots, settings);
    p.Areas[A] = merged;
    for (auto slot = slots.begin() + 1; slot != slots.end(); ++slot) {
        p.Areas[*slot] = EmptyArea;
    }
    // The interior of the grown area covers the line that divided the two.
    FillInterior(p, A, p.AreaColours[A], settings.WidthBar);
    return Finish(p, settings);
}

EditResult CutCell(Painting& p, History& history, const PaintSettings& settings, int32_t X,
                   int32_t Y, bool Vertical) {
    if (settings.CBGrid) {
        X = SnapToGrid(X, p.GridStep);
        Y = SnapToGrid(Y, p.GridStep);
    }
    const int32_t i = AreaAt(p, X, Y);
    if (i == 0) {
        return EditResult::NoArea;
    }
    if (p.AreaCount >= MaxAreas) {
        return EditResult::TableFull;
    }
    const int32_t n = p.AreaCount + 1;
    const int32_t slots[] = {i, n};
    CreateHistory(p, history, StepKind::Cut, slots, settings);
    p.AreaCount = n;
    p.Areas[n] = p.Areas[i];
    p.AreaColours[n] = p.AreaColours[i];
    if (Vertical) {
        p.Areas[i].Right = X;
        p.Areas[n].Left = X;
    } else {
        p.Areas[i].Bottom = Y;
        p.Areas[n].Top = Y;
    }
    // Both parts keep their pixels; only the new line and the frame are drawn. A one-pixel
    // pen draws the right and bottom coordinates too, so area i's outline alone is the cut.
    const size_t outlined = settings.WidthBar / 2 == 0 ? 1 : 2;
    return Finish(p, settings, std::span<const int32_t>(slots, outlined));
}

} // namespace brastelin
