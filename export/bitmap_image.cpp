#include "export/bitmap_image.h"

namespace brastelin {

QImage SharedImageOf(const Bitmap32& bitmap) {
    return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                  bitmap.Width() * static_cast<qsizetype>(sizeof(Colour32)), QImage::Format_RGB32);
}

QImage ImageOf(const Bitmap32& bitmap) {
    return SharedImageOf(bitmap).copy();
}

QPixmap PixelExactPixmap(const QImage& image, qreal devicePixelRatio) {
    const QSize devicePixels = (QSizeF(image.size()) * devicePixelRatio).toSize();
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace brastelin
