#include "export/brick_colour_map.h"

#include "export/parts_list.h"

namespace brastelin {

BrickColourMap::BrickColourMap(const PaletteColours& palette, const BrickChoices& choices)
    : palette_(palette) {
    for (int n = 1; n <= PaletteSize; ++n) {
        const BrickColour* chosen = choices[n] > 0 ? FindBrickColour(choices[n]) : nullptr;
        bricks_[n] = chosen != nullptr ? chosen : &NearestBrickColour(palette[n]);
    }
}

const BrickColour& BrickColourMap::For(Colour32 colour) const {
    // The first entry of a colour the palette holds twice (black areas and black lines) decides.
    const int32_t index = PaletteIndexOf(colour, palette_);
    return index > 0 ? *bricks_[index] : NearestBrickColour(colour);
}

} // namespace brastelin
