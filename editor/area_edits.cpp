#include "editor/area_edits.h"

#include "editor/history.h"
#include "engine/drawing.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"

#include <span>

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
        return EditResult::Unchanged;
    }
    CreateHistory(p, history, i, i);
    p.AreaColours[i] = ActiveColour;
    FillInterior(p, i, ActiveColour, settings.WidthBar);
    return Finish(p, settings);
}

EditResult MergeAreas(Painting& p, History& history, const PaintSettings& settings, int32_t DownX,
                      int32_t DownY, int32_t X, int32_t Y) {
    const int32_t A = AreaAt(p, DownX, DownY);
    const int32_t B = AreaAt(p, X, Y);
    if (A == 0 || B == 0 || p.AreaColours[A] == 0) {
        return EditResult::Unchanged;
    }
    Rect merged = p.Areas[A];
    const Rect& b = p.Areas[B];
    if (merged.Left < 0 || merged.Top < 0 || b.Left < 0 || b.Top < 0 || !JoinWholeSide(merged, b)) {
        return EditResult::Unchanged;
    }
    CreateHistory(p, history, A, B);
    p.Areas[A] = merged;
    p.Areas[B] = EmptyArea;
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
        return EditResult::Unchanged;
    }
    if (p.AreaCount >= MaxAreas) {
        return EditResult::TableFull;
    }
    const int32_t n = ++p.AreaCount;
    p.Areas[n] = p.Areas[i];
    p.AreaColours[n] = p.AreaColours[i];
    CreateHistory(p, history, i, i).AppendedArea = n;
    if (Vertical) {
        p.Areas[i].Right = X;
        p.Areas[n].Left = X;
    } else {
        p.Areas[i].Bottom = Y;
        p.Areas[n].Top = Y;
    }
    // Both parts keep their pixels; only the new line and the frame are drawn. A one-pixel
    // pen draws the right and bottom coordinates too, so area i's outline alone is the cut.
    const int32_t slots[] = {i, n};
    const size_t outlined = settings.WidthBar / 2 == 0 ? 1 : 2;
    return Finish(p, settings, std::span<const int32_t>(slots, outlined));
}

} // namespace brastelin
