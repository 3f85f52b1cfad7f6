#pragma once

#include "engine/fill_list.h"

namespace brastelin {

struct Painting;
struct PaintSettings;

// Colours and draws a division of the first painting type: merges aligned neighbours when asked,
// compacts the table largest first, colours the areas by the share rule, fills them, draws the
// lines and removes the border line unless it is to be kept. Keeps the division itself.
//
// A table after edits may leave pixels that no area covers, which keep what they showed. A
// fresh division tiles the canvas: told so, the colouring need not look at the old pixels.
void PostProcess(Painting& painting, const PaintSettings& settings,
                 CanvasCover cover = CanvasCover::Unknown);

} // namespace brastelin
