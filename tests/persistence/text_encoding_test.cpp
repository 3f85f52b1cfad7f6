#include "persistence/text_encoding.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

TEST(TextEncoding, Utf16CarriesEveryCharacterBothWays) {
    // "é", "€" and an emoji outside the first plane, which takes a surrogate pair.
    const std::string text = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\r\n";
    const struct {
        TextEncoding encoding;
        std::string bytes;
    } cases[] = {
        {TextEncoding::Utf16LittleEndian,
         std::string("\xFF\xFE"
                     "c\0a\0f\0\xE9\0 \0\xAC\x20 \0\x3D\xD8\x00\xDE\r\0\n\0",
                     24)},
        {TextEncoding::Utf16BigEndian,
         std::string("\xFE\xFF"
                     "\0c\0a\0f\0\xE9\0 \x20\xAC\0 \xD8\x3D\xDE\x00\0\r\0\n",
                     24)},
        {TextEncoding::Utf8WithMark, "\xEF\xBB\xBF" + text},
        {TextEncoding::Plain, text},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeText(text, c.encoding), c.bytes);
        const DecodedText decoded = DecodeText(c.bytes);
        EXPECT_EQ(decoded.Text, text);
        EXPECT_EQ(decoded.Encoding, c.encoding);
    }
}

TEST(TextEncoding, WhatCannotBeDecodedBecomesTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    // A lone high surrogate, a lone low one, and an odd last byte.
    EXPECT_EQ(DecodeText(std::string("\xFF\xFE"
                                     "a\0\x3D\xD8"
                                     "b\0\x00\xDE"
                                     "c",
                                     11))
                  .Text,
              "a" + replacement + "b" + replacement + replacement);
    // Bytes that are no UTF-8 cannot be written as UTF-16 as they are.
    EXPECT_EQ(EncodeText("\xC3(\xF0\x9F", TextEncoding::Utf16BigEndian),
              std::string("\xFE\xFF\xFF\xFD\0(\xFF\xFD\xFF\xFD", 10));
}

} // namespace
} // namespace brastelin
