#pragma once

#include "engine/fill_list.h"
#include "engine/rect.h"

#include <cstdint>
#include <span>

namespace brastelin {

class Bitmap32;
struct PaintSettings;
struct Painting;

// Fills the pixels of slot `slot` with palette colour `colour`; a dead slot fills nothing.
void FillArea(Painting& painting, int32_t slot, int32_t colour);

// The part of an area that its own outline in pen width PenWidth leaves free: inside its rings,
// or below and right of the one-pixel pen's row Top and column Left. Filling only that part
// before the outlines gives the picture of FillArea and the outlines, with each pixel written
// about once instead of twice.
Rect InsideOutline(const Rect& area, int32_t PenWidth);

// The lines of pen width PenWidth: the painting's border band and the outlines of the given
// slots, centred on the shared coordinates. Outline rings take the pen colour; the extra line
// of an odd pen width takes the palette's line colour.
void DrawOutlines(Painting& painting, int32_t PenWidth, std::span<const int32_t> slots);

// The same over every slot 1 .. AreaCount.
void DrawOutlines(Painting& painting, int32_t PenWidth);

// How both colourings finish: the pen takes the palette's line colour, every slot is outlined,
// and the border line is removed unless it is to be kept.
void DrawLinesAndEdge(Painting& painting, const PaintSettings& settings);

// The same after the colouring's own fills, collected in `fills`: fills and lines are painted
// in one pass down the bitmap. `cover` tells whether they paint every pixel.
void DrawLinesAndEdge(Painting& painting, const PaintSettings& settings, FillList& fills,
                      CanvasCover cover);

// Overwrites the border band with the nearest interior rows, then columns, so the areas reach
// the painting's edge.
void RemoveEdge(Bitmap32& bitmap, int32_t PenWidth);

} // namespace brastelin
