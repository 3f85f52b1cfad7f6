#pragma once

#include "engine/paint_settings.h"

#include <cstdint>
#include <span>

namespace brastelin {

// The share rule both painting types plan their colours by: walking the areas in table order,
// red, blue, yellow and white in turn take areas until the surface each has taken reaches its
// share of the painting; the area during which a share is reached keeps that colour, a share of
// 0 is skipped, and every area after white's share is black.
// Writes Colours[1 .. count] from Sizes[1 .. count].
void PlanColours(std::span<const int32_t> Sizes, int32_t count, const ColourShares& shares,
                 int32_t paintWidth, int32_t paintHeight, std::span<int32_t> Colours);

} // namespace brastelin
