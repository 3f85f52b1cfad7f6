#pragma once

#include "engine/fill_list.h"

namespace brastelin {

struct Painting;
struct PaintSettings;
class RandomSource;

// Colours and draws a division of the second painting type on a white canvas: plans every
// area's colour by the share rule in table order, then fills the planned colours in a random
// order until the coloured surface reaches MinBar / 25 of the canvas (the area during which it
// is reached is still filled); the rest stays white. Draws the lines and removes the border line
// unless it is to be kept. Keeps the tables as they stand, sizes included.
//
// A table after edits may leave pixels that no area covers, so the whole canvas is made white
// first. A fresh grid tiles the canvas: told so, the colouring paints the areas left white one
// by one instead, and writes each pixel about once.
void AltPostProcess(Painting& painting, const PaintSettings& settings, RandomSource& random,
                    CanvasCover cover = CanvasCover::Unknown);

} // namespace brastelin
