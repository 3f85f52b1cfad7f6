#include "editor/view_mapping.h"

#include "engine/rounding.h"

namespace brastelin {

BitmapPoint ViewToBitmap(int32_t X, int32_t Y, double OX, double OY, double ZX, double ZY) {
    if (!(ZX > 0) || !(ZY > 0)) {
        return {-1, -1};
    }
    return {RoundHalfEven((X - OX) / ZX * 100), RoundHalfEven((Y - OY) / ZY * 100)};
}

} // namespace brastelin
