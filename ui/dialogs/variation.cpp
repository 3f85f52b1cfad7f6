#include "ui/dialogs/variation.h"

#include "engine/create_painting.h"
#include "engine/painting.h"
#include "export/bitmap_image.h"
#include "ui/widgets/area_sampling.h"

#include <memory>

namespace brastelin {

QImage ThumbnailOf(const Variation& variation, QSize box) {
    auto painting = std::make_unique<Painting>();
    painting->PaintType = variation.PaintType;
    painting->PaintWidth = variation.Width;
    painting->PaintHeight = variation.Height;
    painting->Palette = variation.Palette;
    painting->GridStep = GridStepOf(variation.Settings);
    if (!StartBrastelin(*painting, variation.Settings, variation.Seed)) {
        return {};
    }
    const QSize size(variation.Width, variation.Height);
    const Bitmap32& bitmap = painting->PaintBitmap;
    return AreaSampled(SharedImageOf(bitmap), size.scaled(box, Qt::KeepAspectRatio).boundedTo(size),
                       {painting->PenColour, bitmap.RepeatedRows()})
        .Image();
}

} // namespace brastelin
