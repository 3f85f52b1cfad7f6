#include "engine/painting_redraw.h"

#include "engine/drawing.h"
#include "engine/painting.h"

namespace brastelin {

void RedrawPainting(Painting& painting, const PaintSettings& settings) {
    painting.PaintBitmap.Resize(painting.PaintWidth, painting.PaintHeight);
    painting.PaintBitmap.Clear(painting.Palette[ColourWhite]);
    for (int32_t slot = 1; slot <= painting.AreaCount; ++slot) {
        FillArea(painting, slot, painting.AreaColours[slot]);
    }
    // The same finish as both colourings: the loaded line colour, the extra line of an odd pen.
    DrawLinesAndEdge(painting, settings);
}

} // namespace brastelin
