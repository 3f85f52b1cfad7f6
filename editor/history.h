#pragma once

#include "engine/rect.h"

#include <array>
#include <cstdint>

namespace brastelin {

struct Painting;
struct PaintSettings;

inline constexpr int32_t HistoryCapacity = 20;

// What one edit changed, enough to take it back: the one or two slots it touched as they were
// before it, and the slot a cut appended (0 for the other edits).
struct UndoEntry {
    int32_t Area1 = 0;
    int32_t Area2 = 0;
    int32_t Colour1 = 0;
    int32_t Colour2 = 0;
    Rect Rect1;
    Rect Rect2;
    int32_t AppendedArea = 0;
};

// The last HistoryCapacity edits, oldest first; entries 0 .. HistoryTop - 1 are in use.
struct History {
    std::array<UndoEntry, HistoryCapacity> Entries{};
    int32_t HistoryTop = 0;

    bool Empty() const { return HistoryTop == 0; }
    // Entries name areas by slot number, so they die with the numbering they were made for.
    void Clear() { HistoryTop = 0; }
};

// The part of an area inside its outline at pen width PenWidth; an edit refills exactly this.
Rect InteriorRect(const Rect& area, int32_t PenWidth);

// Pushes the current rectangles and colours of two slots (the same slot twice for an edit of
// one area); on a full history the oldest entry falls off. Returns the new entry, so a cut can
// record the slot it appends.
UndoEntry& CreateHistory(const Painting& painting, History& history, int32_t Area1, int32_t Area2);

// Takes back the newest edit: puts back its slots, refills their interiors, redraws their
// outlines and the frame, and removes the edge unless it is kept. Returns false, changing
// nothing, when the history is empty.
bool ApplyHistory(Painting& painting, History& history, const PaintSettings& settings);

} // namespace brastelin
