#pragma once

#include <filesystem>

namespace brastelin {

class Bitmap32;

// Writes the picture as an opaque, lossless PNG through a temporary file; throws FileError
// naming the file.
void WritePngFile(const std::filesystem::path& file, const Bitmap32& bitmap);

} // namespace brastelin
