#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace brastelin {

class Bitmap32;

inline constexpr uint32_t BitmapHeaderSize = 54;

// The file and info headers of an uncompressed 32-bit top-down bitmap of that size.
std::array<uint8_t, BitmapHeaderSize> BitmapHeader(int32_t width, int32_t height);

// Writes the bitmap unchanged, top row first, each pixel as blue, green, red and its top byte;
// replaces the file atomically. Throws FileError naming the file, also for an empty bitmap or
// one too large for the format.
void WriteBitmapFile(const std::filesystem::path& file, const Bitmap32& bitmap);

} // namespace brastelin
