#include "persistence/text_encoding.h"

#include <cstdint>
#include <utility>

namespace brastelin {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";
constexpr uint32_t Replacement = 0xFFFD;

bool IsSurrogate(uint32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

void AppendUtf8(std::string& text, uint32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | c >> 18);
        text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](size_t i) -> uint32_t {
        const auto first = static_cast<uint8_t>(bytes[i]);
        const auto second = static_cast<uint8_t>(bytes[i + 1]);
        return bigEndian ? uint32_t{first} << 8 | second : uint32_t{second} << 8 | first;
    };
    std::string text;
    text.reserve(bytes.size() / 2);
    size_t i = 0;
    while (i + 1 < bytes.size()) {
        uint32_t c = unit(i);
        i += 2;
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < bytes.size()) {
            const uint32_t low = unit(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(text, IsSurrogate(c) ? Replacement : c);
    }
    if (i < bytes.size()) {
        AppendUtf8(text, Replacement);
    }
    return text;
}

// The character that starts at text[i] and the bytes it takes; a byte that starts no valid
// UTF-8 sequence is U+FFFD on its own.
std::pair<uint32_t, size_t> Utf8CharacterAt(std::string_view text, size_t i) {
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    size_t length = 0;
    uint32_t c = 0;
    uint32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return {Replacement, 1};
    }
    if (length > text.size() - i) {
        return {Replacement, 1};
    }
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return {Replacement, 1};
        }
        c = c << 6 | (next & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || IsSurrogate(c)) {
        return {Replacement, 1};
    }
    return {c, length};
}

std::string Utf8ToUtf16(std::string_view text, bool bigEndian) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    const auto append = [&](uint32_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    for (size_t i = 0; i < text.size();) {
        const auto [c, length] = Utf8CharacterAt(text, i);
        i += length;
        if (c >= 0x10000) {
            append(0xD800 + ((c - 0x10000) >> 10));
            append(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            append(c);
        }
    }
    return bytes;
}

} // namespace

DecodedText DecodeText(std::string_view bytes) {
    if (bytes.starts_with(Utf8Mark)) {
        return {std::string(bytes.substr(Utf8Mark.size())), TextEncoding::Utf8WithMark};
    }
    if (bytes.starts_with(Utf16LittleEndianMark)) {
        return {Utf16ToUtf8(bytes.substr(2), false), TextEncoding::Utf16LittleEndian};
    }
    if (bytes.starts_with(Utf16BigEndianMark)) {
        return {Utf16ToUtf8(bytes.substr(2), true), TextEncoding::Utf16BigEndian};
    }
    return {std::string(bytes), TextEncoding::Plain};
}

std::string EncodeText(std::string_view text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8WithMark:
        return std::string(Utf8Mark) + std::string(text);
    case TextEncoding::Utf16LittleEndian:
        return std::string(Utf16LittleEndianMark) + Utf8ToUtf16(text, false);
    case TextEncoding::Utf16BigEndian:
        return std::string(Utf16BigEndianMark) + Utf8ToUtf16(text, true);
    case TextEncoding::Plain:
        break;
    }
    return std::string(text);
}

} // namespace brastelin
