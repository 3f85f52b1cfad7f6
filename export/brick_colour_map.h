#pragma once

#include "engine/palette.h"
#include "export/brick_colours.h"
#include "persistence/brick_choices.h"

namespace brastelin {

// Which brick colour each colour of a picture is built in: for a palette colour the one the user
// chose, else (and for a colour the palette lacks, or a choice the table lacks) the nearest.
class BrickColourMap {
public:
    explicit BrickColourMap(const PaletteColours& palette, const BrickChoices& choices = {});

    const BrickColour& For(Colour32 colour) const;

private:
    PaletteColours palette_;
    std::array<const BrickColour*, PaletteSize + 1> bricks_{};
};

} // namespace brastelin
