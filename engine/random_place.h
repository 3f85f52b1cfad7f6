#pragma once

#include <cstdint>

namespace brastelin {

// Where a side of Length pixels is cut: about 1 / ratio of the way from its start (or from its
// end when FromEnd), moved down onto the grid counted from the start of the side.
int32_t RandomPlace(int32_t Length, bool FromEnd, float ratio, int32_t gridStep);

} // namespace brastelin
