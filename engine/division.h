#pragma once

#include <cstdint>

namespace brastelin {

struct Painting;
struct PaintSettings;
class RandomSource;

// The rules of one four-way split, fixed for a whole division.
struct SplitRules {
    float ratio;           // DivisionRatio
    int32_t gridStep;      // cuts snap to this grid, counted from the area's own edge
    int32_t minSide;       // both sides must reach it for a split
    double splitThreshold; // the surface must be strictly above it for a split
    float maxAspect;       // CheckRatio's limit
};

SplitRules SplitRulesOf(const PaintSettings& settings, const Painting& painting);

// Splits slot j into slots 4j + 1 .. 4j + 4 when it is large enough and not too thin, drawing
// two coins; otherwise empties those slots and draws nothing.
void SplitArea(Painting& painting, int32_t j, const SplitRules& rules, RandomSource& random);

// Number of slots the four-way division of the given depth uses (4 + 16 + ... + 4^depth).
int32_t DivisionSlots(int32_t depth);

// The first painting type's division: sizes the bitmap and fills the area table with the
// recursive four-way split of FrameRect. Leaves the table unsorted and uncoloured, and the
// pixels for PostProcess, which paints every one of them.
void DivideFourWay(Painting& painting, const PaintSettings& settings, RandomSource& random);

// Divides as above, then colours and draws the painting.
void MakeBrastelin(Painting& painting, const PaintSettings& settings, RandomSource& random);

} // namespace brastelin
