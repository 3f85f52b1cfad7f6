#pragma once

namespace brastelin {

struct Painting;
struct PaintSettings;

// Colours and draws a division of the first painting type: merges aligned neighbours when asked,
// compacts the table largest first, colours the areas by the share rule, fills them, draws the
// lines and removes the border line unless it is to be kept. Keeps the division itself.
void PostProcess(Painting& painting, const PaintSettings& settings);

} // namespace brastelin
