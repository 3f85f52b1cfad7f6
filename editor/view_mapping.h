#pragma once

#include <cstdint>

namespace brastelin {

struct BitmapPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const BitmapPoint&) const = default;
};

// The bitmap pixel under view position (X, Y) of a view that shows the image with its top left
// corner at (OX, OY) and zooms it by ZX and ZY percent; rounded half to even. A view zoomed to
// nothing shows no pixel, so its positions land outside every painting.
BitmapPoint ViewToBitmap(int32_t X, int32_t Y, double OX, double OY, double ZX, double ZY);

} // namespace brastelin
