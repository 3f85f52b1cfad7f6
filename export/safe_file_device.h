#pragma once

#include "persistence/safe_file.h"

#include <QIODevice>
#include <filesystem>
#include <string>

namespace brastelin {

class Bitmap32;

// A write-only device for Qt's writers that saves through a temporary file beside the target,
// which replaces the target only on Commit. Qt's writers do not expect exceptions, so a failed
// write is kept and thrown by Commit.
class SafeFileDevice : public QIODevice {
public:
    // Throws FileError naming the file when it cannot be created.
    explicit SafeFileDevice(const std::filesystem::path& file);

    void Commit();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    AtomicFileWriter writer_;
    std::string error_;
};

// Throws FileError naming the file when the bitmap holds no picture.
void RequirePicture(const std::filesystem::path& file, const Bitmap32& bitmap);

} // namespace brastelin
