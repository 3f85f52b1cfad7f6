#pragma once

namespace brastelin {

struct Painting;
struct PaintSettings;

// Draws a painting whose area table was loaded rather than made: clears to white, fills every
// slot with its colour, draws the lines in the painting's line colour (with the extra line of an
// odd pen width) and removes the border line unless it is to be kept. Gives the same pixels the
// colouring pass gave when the painting was made.
void RedrawPainting(Painting& painting, const PaintSettings& settings);

} // namespace brastelin
