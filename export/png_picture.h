#pragma once

#include <filesystem>

namespace brastelin {

class Bitmap32;

// Writes the picture as an opaque, lossless PNG of 96 dots per inch through a temporary file;
// throws FileError naming the file.
void WritePngFile(const std::filesystem::path& file, const Bitmap32& bitmap);

} // namespace brastelin
