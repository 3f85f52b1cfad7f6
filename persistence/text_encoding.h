#pragma once

#include <string>
#include <string_view>

namespace brastelin {

// How a text file that editors may have saved holds its characters. Without a byte order mark
// the bytes are taken as they are (plain 8-bit text or UTF-8).
enum class TextEncoding { Plain, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

struct DecodedText {
    std::string Text; // UTF-8, or the plain bytes, without the byte order mark
    TextEncoding Encoding = TextEncoding::Plain;
};

// Reads the byte order mark, if any, and converts UTF-16 to UTF-8. A character that cannot be
// decoded (a lone surrogate, an odd last byte) becomes U+FFFD.
DecodedText DecodeText(std::string_view bytes);

// The bytes of the text in that encoding, with its byte order mark. In UTF-16 a byte sequence
// that is not UTF-8 becomes U+FFFD.
std::string EncodeText(std::string_view text, TextEncoding encoding);

} // namespace brastelin
