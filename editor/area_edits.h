#pragma once

#include <cstdint>

namespace brastelin {

struct History;
struct Painting;
struct PaintSettings;

// How an edit ended. Edits that find nothing to do change nothing and push no undo entry.
enum class EditResult {
    Changed,
    Unchanged,
    TableFull, // a cut needs a free slot and the area table has none
};

// The first slot 1 .. AreaCount whose rectangle holds (x, y) strictly inside: a point on a
// boundary coordinate lies in no area, and a dead slot never matches. 0 when none does.
int32_t AreaAt(const Painting& painting, int32_t x, int32_t y);

// Paints the area under (X, Y) in palette colour ActiveColour.
EditResult Recolor(Painting& painting, History& history, const PaintSettings& settings,
                   int32_t ActiveColour, int32_t X, int32_t Y);

// Merges the area under the press (DownX, DownY) with the one under the release (X, Y) when
// they share a whole side; the merged area keeps the colour of the press area.
EditResult MergeAreas(Painting& painting, History& history, const PaintSettings& settings,
                      int32_t DownX, int32_t DownY, int32_t X, int32_t Y);

// Cuts the area under (X, Y) in two: across at Y, or, when Vertical, down at X. The first part
// (top or left) keeps the slot; the other is appended. With CBGrid the point snaps first.
EditResult CutCell(Painting& painting, History& history, const PaintSettings& settings, int32_t X,
                   int32_t Y, bool Vertical);

} // namespace brastelin
