#pragma once

#include <cstdint>

namespace brastelin {

class History;
struct Painting;
struct PaintSettings;

// How an edit ended. Only Changed changes the painting and pushes a step; every other result
// says why nothing happened.
enum class EditResult {
    Changed,
    NoArea,        // the point, or one end of a merge, lies on a line or outside the painting
    SameColour,    // a recolour with the colour the area has
    SameArea,      // a merge pressed and released in one area
    NotNeighbours, // a merge of areas that do not share a whole side
    NotColoured,   // a merge from an area that has no colour yet
    TableFull,     // a cut needs a free slot and the area table has none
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
