#include "ui/widgets/zerp_picture.h"

#include "engine/seeded_painting.h"
#include "export/bitmap_image.h"

namespace brastelin {

QImage ZerpPicture(int side) {
    PaintSettings settings;
    settings.GridSize = 5;
    settings.WidthBar = 3;
    settings.IterBar = 3;
    settings.CBEdge = true;
    return ImageOf(SeededPainting(settings, side, side, 1936).PaintBitmap);
}

} // namespace brastelin
