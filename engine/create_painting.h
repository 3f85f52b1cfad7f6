#pragma once

#include <cstdint>

namespace brastelin {

struct Painting;
struct PaintSettings;
class RandomSource;

// Creates a new painting of the painting's type, drawing from `random`; the painting has no seed
// to make it again by. Returns false when no new picture was made (an unknown type, or a grid
// with too few lines), in which case the views keep what they show.
bool StartBrastelin(Painting& painting, const PaintSettings& settings, RandomSource& random);

// The painting of `seed`: its division and colouring draw from a source started from the seed
// and from nothing else, so the same seed and parameters make the same pixels everywhere. The
// painting keeps the seed.
bool StartBrastelin(Painting& painting, const PaintSettings& settings, uint64_t seed);

} // namespace brastelin
