#include "ui/zerp_picture.h"

#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "export/bitmap_image.h"

namespace brastelin {

QImage ZerpPicture(int side) {
    PaintSettings settings;
    settings.GridSize = 5;
    settings.WidthBar = 3;
    settings.IterBar = 3;
    settings.CBRandom = false; // keep the fixed seed, so the picture never changes
    settings.CBEdge = true;

    Painting painting;
    painting.PaintWidth = side;
    painting.PaintHeight = side;
    painting.GridStep = GridStepOf(settings);
    RandomSource random(1936);
    StartBrastelin(painting, settings, random);
    return ImageOf(painting.PaintBitmap);
}

} // namespace brastelin
