#include "engine/painting.h"

namespace brastelin {

Painting::Painting()
    : Areas(MaxAreas + 1, EmptyArea), AreaSizes(MaxAreas + 1, 0), AreaColours(MaxAreas + 1, 0) {}

} // namespace brastelin
