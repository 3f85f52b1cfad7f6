#include "engine/seeded_painting.h"

#include "engine/create_painting.h"

namespace brastelin {

Painting SeededPainting(const PaintSettings& settings, int32_t width, int32_t height,
                        uint64_t seed) {
    Painting painting;
    painting.PaintWidth = width;
    painting.PaintHeight = height;
    painting.GridStep = GridStepOf(settings);
    StartBrastelin(painting, settings, seed);
    return painting;
}

} // namespace brastelin
