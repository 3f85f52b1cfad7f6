#include "persistence/bitmap_writer.h"

#include "engine/bitmap32.h"
#include "persistence/errors.h"
#include "persistence/safe_file.h"

#include <limits>
#include <vector>

namespace brastelin {

namespace {

uint64_t PixelBytes(int32_t width, int32_t height) {
    return uint64_t{4} * static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
}

void Put16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void Put32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

} // namespace

std::array<uint8_t, BitmapHeaderSize> BitmapHeader(int32_t width, int32_t height) {
    const auto imageSize = static_cast<uint32_t>(PixelBytes(width, height));
    std::array<uint8_t, BitmapHeaderSize> header{};
    uint8_t* h = header.data();
    h[0] = 'B';
    h[1] = 'M';
    Put32(h + 2, BitmapHeaderSize + imageSize);
    Put32(h + 10, BitmapHeaderSize);
    Put32(h + 14, 40);
    Put32(h + 18, static_cast<uint32_t>(width));
    Put32(h + 22, static_cast<uint32_t>(-height)); // negative: the top row comes first
    Put16(h + 26, 1);
    Put16(h + 28, 32);
    Put32(h + 34, imageSize);
    return header;
}

void WriteBitmapFile(const std::filesystem::path& file, const Bitmap32& bitmap) {
    const std::string name = "\"" + file.string() + "\"";
    if (bitmap.Empty()) {
        throw FileError("Cannot write " + name + ": there is no picture to save");
    }
    const uint64_t bytes = BitmapHeaderSize + PixelBytes(bitmap.Width(), bitmap.Height());
    if (bytes > std::numeric_limits<uint32_t>::max()) {
        throw FileError("Cannot write " + name + ": the picture is too large for a bitmap file");
    }
    AtomicFileWriter writer(file);
    const auto header = BitmapHeader(bitmap.Width(), bitmap.Height());
    writer.Write(header.data(), header.size());
    std::vector<uint8_t> row(static_cast<size_t>(bitmap.Width()) * 4);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        const Colour32* pixels = bitmap.Row(y);
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            Put32(row.data() + 4 * static_cast<size_t>(x), pixels[x]);
        }
        writer.Write(row.data(), row.size());
    }
    writer.Commit();
}

} // namespace brastelin
