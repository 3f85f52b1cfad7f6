#include "export/png_picture.h"

#include "export/bitmap_image.h"
#include "export/safe_file_device.h"
#include "persistence/errors.h"

#include <QImageWriter>

namespace brastelin {

namespace {

// 96 dots per inch. Qt takes an image's resolution from the screen, or from no screen at all,
// so the window and the command line would otherwise write one painting into different files.
constexpr int DotsPerMetre = 3780;

} // namespace

void WritePngFile(const std::filesystem::path& file, const Bitmap32& bitmap) {
    RequirePicture(file, bitmap);
    SafeFileDevice device(file);
    QImageWriter writer(&device, "png");
    // RGB32 carries no alpha, so the file is opaque whatever the fourth byte of a pixel holds.
    QImage image = ImageOf(bitmap);
    image.setDotsPerMeterX(DotsPerMetre);
    image.setDotsPerMeterY(DotsPerMetre);
    if (!writer.write(image)) {
        throw FileError("Cannot write \"" + file.string() +
                        "\": " + writer.errorString().toStdString());
    }
    device.Commit();
}

} // namespace brastelin
