#include "export/brick_colour_map.h"

#include "export/colour_rects.h"

namespace brastelin {

BrickColourMap::BrickColourMap(const PaletteColours& palette, const BrickChoices& choices)
    : palette_(palette) {
    for (int n = 1; n <= PaletteSize; ++n) {
        palette_[n] = OpaqueColour(palette[n]);
        const BrickColour* chosen = choices[n] > 0 ? FindBrickColour(choices[n]) : nullptr;
        chosen_[n] = chosen != nullptr;
        bricks_[n] = chosen != nullptr ? chosen : &NearestBrickColour(palette_[n]);
    }
}

const BrickColour& BrickColourMap::For(Colour32 colour) const {
    colour = OpaqueColour(colour);
    // The first entry of a colour the palette holds twice (black areas and black lines) decides.
    for (int n = 1; n <= PaletteSize; ++n) {
        if (palette_[n] == colour) {
            return *bricks_[n];
        }
    }
    return NearestBrickColour(colour);
}

const BrickColour& BrickColourMap::ForPalette(int index) const {
    return *bricks_[index];
}

bool BrickColourMap::IsChosen(int index) const {
    return chosen_[index];
}

} // namespace brastelin
