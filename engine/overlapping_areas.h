#pragma once

#include "engine/rect.h"

#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace brastelin {

// Two rectangles that share a pixel, as their places in the list, the lower first; rectangles
// that cover no pixel share none. Areas that tile a painting share only the coordinates of the
// lines between them, so they never do. Takes n log n steps, for any number of rectangles.
std::optional<std::pair<size_t, size_t>> FindOverlappingAreas(std::span<const Rect> areas);

} // namespace brastelin
