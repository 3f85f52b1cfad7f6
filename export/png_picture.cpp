#include "export/png_picture.h"

#include "export/bitmap_image.h"
#include "export/safe_file_device.h"
#include "persistence/errors.h"

#include <QImageWriter>

namespace brastelin {

void WritePngFile(const std::filesystem::path& file, const Bitmap32& bitmap) {
    RequirePicture(file, bitmap);
    SafeFileDevice device(file);
    QImageWriter writer(&device, "png");
    // RGB32 carries no alpha, so the file is opaque whatever the fourth byte of a pixel holds.
    if (!writer.write(ImageOf(bitmap))) {
        throw FileError("Cannot write \"" + file.string() +
                        "\": " + writer.errorString().toStdString());
    }
    device.Commit();
}

} // namespace brastelin
