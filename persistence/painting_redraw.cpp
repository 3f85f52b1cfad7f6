/*
 * Rebuilds the bitmap from the model in order: resize, clear to the palette's white, fill each
 * area, draw the outlines over the fills, then strip the edge when CBEdge is unset.
 */
#include "persistence/painting_redraw.h"

#include "engine/drawing.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"

namespace brastelin {

void RedrawPainting(Painting& painting, const PaintSettings& settings) {
    painting.PaintBitmap.Resize(painting.PaintWidth, painting.PaintHeight);
    painting.PaintBitmap.Clear(painting.Palette[ColourWhite]);
    for (int32_t slot = 1; slot <= painting.AreaCount; ++slot) {
        FillArea(painting, slot, painting.AreaColours[slot]);
    }
    // The mask clears the palette colour's alpha byte and keeps red, green and blue.
    painting.PenColour = painting.Palette[ColourLine] & 0x00FFFFFF;
    DrawOutlines(painting, settings.WidthBar);
    if (!settings.CBEdge) {
        RemoveEdge(painting.PaintBitmap, settings.WidthBar);
    }
}

} // namespace brastelin
