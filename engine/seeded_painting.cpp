#include "engine/seeded_painting.h"

#include "engine/create_painting.h"
#include "engine/random_source.h"

namespace brastelin {

Painting SeededPainting(PaintSettings settings, int32_t width, int32_t height, uint64_t seed) {
    settings.CBRandom = false; // reseeding from the clock would undo the seed
    Painting painting;
    painting.PaintWidth = width;
    painting.PaintHeight = height;
    painting.GridStep = GridStepOf(settings);
    RandomSource random(seed);
    StartBrastelin(painting, settings, random);
    return painting;
}

} // namespace brastelin
