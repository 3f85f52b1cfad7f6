#include "persistence/ini_file.h"

#include "persistence/ascii_text.h"
#include "persistence/safe_file.h"
#include "persistence/text_encoding.h"

#include <algorithm>
#include <stdexcept>

namespace brastelin {

namespace {

std::string_view Trimmed(std::string_view text) {
    return TrimmedOf(text, " \t");
}

std::optional<std::string_view> SectionNameOf(std::string_view line) {
    line = Trimmed(line);
    if (!line.starts_with('[')) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    return Trimmed(line.substr(0, line.find(']')));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> KeyLineOf(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    const size_t equals = trimmed.find('=');
    if (trimmed.starts_with(';') || trimmed.starts_with('[') || equals == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyLine{Trimmed(trimmed.substr(0, equals)), Trimmed(trimmed.substr(equals + 1))};
}

void RequireLineSafe(std::string_view what, std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("A settings " + std::string(what) +
                                    " cannot hold a line break: \"" + std::string(text) + "\"");
    }
}

} // namespace

IniFile IniFile::Parse(std::string_view bytes) {
    IniFile file;
    // Editors that save with a byte order mark, or in UTF-16, would otherwise hide every section.
    const DecodedText decoded = DecodeText(bytes);
    file.encoding_ = decoded.Encoding;
    std::string_view text = decoded.Text;
    // Lines end in CR LF, LF, or a lone CR as some editors write.
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        file.lines_.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(text.substr(end).starts_with("\r\n") ? end + 2 : end + 1);
    }
    return file;
}

IniFile IniFile::Load(const std::filesystem::path& file) {
    const auto text = ReadWholeFileIfPresent(file, MaxFileBytes);
    return text ? Parse(*text) : IniFile{};
}

bool IniFile::IsBlank() const {
    return std::all_of(lines_.begin(), lines_.end(),
                       [](const std::string& line) { return Trimmed(line).empty(); });
}

std::optional<IniFile::Span> IniFile::FindSection(std::string_view section) const {
    for (size_t header = 0; header < lines_.size(); ++header) {
        const auto name = SectionNameOf(lines_[header]);
        if (!name || !SameNameIgnoringCase(*name, section)) {
            continue;
        }
        size_t last = header + 1;
        while (last < lines_.size() && !SectionNameOf(lines_[last])) {
            ++last;
        }
        return Span{header + 1, last};
    }
    return std::nullopt;
}

std::optional<size_t> IniFile::FindKey(const Span& span, std::string_view key) const {
    for (size_t i = span.first; i < span.last; ++i) {
        const auto line = KeyLineOf(lines_[i]);
        if (line && SameNameIgnoringCase(line->key, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
    const auto span = FindSection(section);
    if (!span) {
        return std::nullopt;
    }
    const auto index = FindKey(*span, key);
    if (!index) {
        return std::nullopt;
    }
    return std::string(KeyLineOf(lines_[*index])->value.substr(0, MaxValueLength));
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    RequireLineSafe("section name", section);
    RequireLineSafe("key", key);
    RequireLineSafe("value", value);
    if (Trimmed(key).empty() || key.find('=') != std::string_view::npos ||
        Trimmed(key).starts_with('[') || Trimmed(key).starts_with(';') ||
        section.find(']') != std::string_view::npos) {
        throw std::invalid_argument("\"" + std::string(key) + "\" in [" + std::string(section) +
                                    "] cannot be written as a settings key");
    }
    std::string line = std::string(key) + "=" + std::string(value);
    const auto span = FindSection(section);
    if (!span) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(line));
        return;
    }
    if (const auto index = FindKey(*span, key)) {
        lines_[*index] = std::move(line);
        return;
    }
    // After the last line of the section that is not blank, so a blank line that separates it
    // from the next section stays where it is.
    size_t insert = span->last;
    while (insert > span->first && Trimmed(lines_[insert - 1]).empty()) {
        --insert;
    }
    lines_.insert(lines_.begin() + static_cast<ptrdiff_t>(insert), std::move(line));
}

std::string IniFile::Text() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return EncodeText(text, encoding_);
}

void IniFile::Save(const std::filesystem::path& file) const {
    WriteFileAtomically(file, Text());
}

} // namespace brastelin
