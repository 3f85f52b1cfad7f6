#pragma once

#include "engine/paint_settings.h"
#include "engine/painting.h"

#include <cstdint>

namespace brastelin {

// A painting of the first type made from a fixed seed, so the program's own pictures (icon,
// banner, the painter's portrait) look the same on every run.
Painting SeededPainting(const PaintSettings& settings, int32_t width, int32_t height,
                        uint64_t seed);

} // namespace brastelin
