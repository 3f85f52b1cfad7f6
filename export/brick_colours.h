#pragma once

#include "engine/palette.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brastelin {

// A standard colour that bricks and plates are made in, with its numbers in the two catalogues
// that orders and models use.
struct BrickColour {
    std::string Name;
    int32_t BrickLink = 0;
    int32_t LDraw = 0;
    Colour32 Colour = 0; // sRGB, opaque
};

// The table of the program's resources (bricks/brick_colours.csv), read once.
const std::vector<BrickColour>& BrickColours();

// The text of that table, as built into the program.
std::string_view BrickColoursTable();

// The table from its text: lines "Name,BrickLink,LDraw,#RRGGBB" after a header line, lines
// starting with # skipped. Throws std::runtime_error naming the line of a bad entry, a number
// used twice, or an empty table.
std::vector<BrickColour> ParseBrickColours(std::string_view text);

// The colour of that BrickLink number, or nullptr when the table has none.
const BrickColour* FindBrickColour(int32_t brickLink);

// The colour of the table that looks most like `colour` (smallest ΔE in CIELAB; the first of
// equals).
const BrickColour& NearestBrickColour(Colour32 colour);

// Baseplates are bought and modelled in this colour: the plates hide them, and both sizes are
// made in it.
inline constexpr int32_t BaseplateBrickLinkColour = 86; // Light Bluish Gray

} // namespace brastelin
