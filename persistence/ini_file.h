#pragma once

#include "persistence/text_encoding.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brastelin {

// A Windows-style INI file held as its lines, so that a save keeps everything it did not write:
// foreign keys, other sections, comments. Section names and keys match without regard to case and
// the first match wins; values are read trimmed, up to 2047 characters. A write replaces the
// key's line where the key stands, adds a new key after the last line of its section and a new
// section at the end of the file. Lines end in CR LF, LF or a lone CR on reading and in CR LF on
// writing. A file with a byte order mark, UTF-8 or UTF-16, is read as text and written back in
// its own encoding.
class IniFile {
public:
    static constexpr size_t MaxValueLength = 2047;
    static constexpr uint64_t MaxFileBytes = 1 << 20;

    static IniFile Parse(std::string_view bytes);

    // A missing file or folder gives an empty file; anything else that keeps the file from being
    // read throws FileError.
    static IniFile Load(const std::filesystem::path& file);

    bool HasSection(std::string_view section) const { return FindSection(section).has_value(); }
    // Whether every line is empty or blanks only.
    bool IsBlank() const;

    // The values of one section, found in a single pass over it, for reading many keys.
    class Section {
    public:
        std::optional<std::string> Read(std::string_view key) const;

    private:
        friend class IniFile;
        std::unordered_map<std::string, std::string> values_; // by key in lower case
    };
    Section ReadSection(std::string_view section) const;
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;

    // Writes many keys of one section in a single pass, each as Write does. Throws
    // std::invalid_argument, before writing any, for a name or value that would break the line
    // layout.
    using KeyValue = std::pair<std::string, std::string>;
    void WriteSection(std::string_view section, const std::vector<KeyValue>& values);
    void Write(std::string_view section, std::string_view key, std::string_view value);
    // Takes the key's lines out of the section, if it has any.
    void Remove(std::string_view section, std::string_view key);

    std::string Text() const;

    // Replaces the file atomically; throws FileError, and writes nothing, when the text would be
    // larger than MaxFileBytes, which Load would refuse.
    void Save(const std::filesystem::path& file) const;

private:
    // Lines [first, last) of the first section of that name.
    struct Span {
        size_t first;
        size_t last;
    };
    std::optional<Span> FindSection(std::string_view section) const;

    std::vector<std::string> lines_;
    TextEncoding encoding_ = TextEncoding::Plain;
};

} // namespace brastelin
