#include "persistence/colour_text.h"

#include "persistence/errors.h"

#include <charconv>

namespace brastelin {

namespace {

uint32_t HexPiece(std::string_view text, size_t start) {
    const std::string_view piece = text.substr(std::min(start, text.size()), 2);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value, 16);
    if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) {
        throw ColourTextError("'" + std::string(text) +
                              "' is not a colour text: five or six hexadecimal digits RRGGBB "
                              "expected (characters after the sixth are ignored)");
    }
    return value;
}

} // namespace

ColourText Color2Hex(WindowsColour colour) {
    static constexpr char digits[] = "0123456789ABCDEF";
    ColourText text;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t byte = (colour >> shift) & 0xFF;
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

WindowsColour Hex2Color(std::string_view text) {
    const uint32_t blue = HexPiece(text, 4);
    const uint32_t green = HexPiece(text, 2);
    const uint32_t red = HexPiece(text, 0);
    return red + green * 256 + blue * 65536;
}

Colour32 PaletteColourOf(WindowsColour colour) {
    const uint32_t red = colour & 0xFF;
    const uint32_t green = (colour >> 8) & 0xFF;
    const uint32_t blue = (colour >> 16) & 0xFF;
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

WindowsColour WindowsColourOf(Colour32 colour) {
    const uint32_t red = (colour >> 16) & 0xFF;
    const uint32_t green = (colour >> 8) & 0xFF;
    const uint32_t blue = colour & 0xFF;
    return red | green << 8 | blue << 16;
}

PaletteColours PaletteOf(const SwatchColours& swatches) {
    PaletteColours palette{};
    for (int n = 1; n <= PaletteSize; ++n) {
        palette[n] = PaletteColourOf(swatches[n]);
    }
    return palette;
}

SwatchColours SwatchesOf(const PaletteColours& palette) {
    SwatchColours swatches{};
    for (int n = 1; n <= PaletteSize; ++n) {
        swatches[n] = WindowsColourOf(palette[n]);
    }
    return swatches;
}

} // namespace brastelin
