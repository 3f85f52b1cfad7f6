#include "ui/app/program_icon.h"

#include "engine/icon_painting.h"
#include "export/bitmap_image.h"

#include <QPixmap>

namespace brastelin {

QIcon ProgramIcon() {
    QIcon icon;
    for (int32_t size : IconSizes) {
        icon.addPixmap(QPixmap::fromImage(ImageOf(IconPainting(size).PaintBitmap)));
    }
    return icon;
}

} // namespace brastelin
