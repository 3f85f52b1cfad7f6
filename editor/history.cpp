#include "editor/history.h"

#include "engine/drawing.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"

#include <algorithm>

namespace brastelin {

namespace {

// Gives a slot back its rectangle and colour and repaints it: interior, frame and outline.
void RestoreSlot(Painting& p, int32_t area, int32_t colour, const Rect& rect, int32_t PenWidth) {
    p.Areas[area] = rect;
    p.AreaColours[area] = colour;
    p.PaintBitmap.FillRect(InteriorRect(rect, PenWidth), p.Palette[colour]);
    const int32_t slots[] = {area};
    DrawOutlines(p, PenWidth, slots);
}

} // namespace

Rect InteriorRect(const Rect& area, int32_t PenWidth) {
    const int32_t h = PenWidth / 2;
    const int32_t o = PenWidth % 2;
    return Rect{area.Left + h + o, area.Top + h + o, area.Right - h, area.Bottom - h};
}

UndoEntry& CreateHistory(const Painting& painting, History& history, int32_t Area1, int32_t Area2) {
    auto& entries = history.Entries;
    if (history.HistoryTop >= HistoryCapacity) {
        std::move(entries.begin() + 1, entries.end(), entries.begin());
        history.HistoryTop = HistoryCapacity - 1;
    }
    UndoEntry& entry = entries[history.HistoryTop++];
    entry = UndoEntry{Area1,
                      Area2,
                      painting.AreaColours[Area1],
                      painting.AreaColours[Area2],
                      painting.Areas[Area1],
                      painting.Areas[Area2],
                      0};
    return entry;
}

bool ApplyHistory(Painting& painting, History& history, const PaintSettings& settings) {
    if (history.Empty()) {
        return false;
    }
    const UndoEntry& entry = history.Entries[history.HistoryTop - 1];
    const int32_t pen = settings.WidthBar;
    RestoreSlot(painting, entry.Area1, entry.Colour1, entry.Rect1, pen);
    if (entry.Area2 != entry.Area1) {
        RestoreSlot(painting, entry.Area2, entry.Colour2, entry.Rect2, pen);
    }
    // The part a cut appended lies inside the area just restored, which painted over it; left
    // in the table it would draw the cut line again when the painting is next redrawn whole.
    if (entry.AppendedArea != 0) {
        painting.Areas[entry.AppendedArea] = EmptyArea;
        if (entry.AppendedArea == painting.AreaCount) {
            --painting.AreaCount;
        }
    }
    if (!settings.CBEdge) {
        RemoveEdge(painting.PaintBitmap, pen);
    }
    --history.HistoryTop;
    return true;
}

} // namespace brastelin
