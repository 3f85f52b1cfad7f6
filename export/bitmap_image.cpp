#include "export/bitmap_image.h"

namespace brastelin {

QImage ImageOf(const Bitmap32& bitmap) {
    const QImage shared(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(),
                        bitmap.Height(), bitmap.Width() * static_cast<qsizetype>(sizeof(Colour32)),
                        QImage::Format_RGB32);
    return shared.copy();
}

} // namespace brastelin
