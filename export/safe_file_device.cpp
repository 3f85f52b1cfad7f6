#include "export/safe_file_device.h"

#include "engine/bitmap32.h"
#include "persistence/errors.h"

namespace brastelin {

SafeFileDevice::SafeFileDevice(const std::filesystem::path& file) : writer_(file) {
    open(QIODevice::WriteOnly);
}

void SafeFileDevice::Commit() {
    close();
    if (!error_.empty()) {
        throw FileError(error_);
    }
    writer_.Commit();
}

qint64 SafeFileDevice::readData(char*, qint64) {
    return -1;
}

qint64 SafeFileDevice::writeData(const char* data, qint64 size) {
    if (!error_.empty()) {
        return -1;
    }
    try {
        writer_.Write(data, static_cast<size_t>(size));
    } catch (const FileError& error) {
        error_ = error.what();
        return -1;
    }
    return size;
}

void RequirePicture(const std::filesystem::path& file, const Bitmap32& bitmap) {
    if (bitmap.Empty()) {
        throw FileError("Cannot write \"" + file.string() + "\": there is no picture to save");
    }
}

} // namespace brastelin
