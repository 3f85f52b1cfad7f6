/*
 * Keeps an INI file as its decoded lines and works on them directly. Parse decodes the bytes,
 * remembers the encoding and splits the text on any line end. Reads find the first matching
 * section header and pick key lines out of the span that follows it. Writes check every name and
 * value first, then replace key lines in place or insert new ones in a single batch. The helpers
 * below classify a line each time they are asked, so every read or write scans the lines again;
 * Text joins them with CR LF in the remembered encoding, and Save refuses text that Load could not
 * read back.
 */
#include "persistence/ini_file.h"

#include "persistence/ascii_text.h"
#include "persistence/errors.h"
#include "persistence/safe_file.h"
#include "persistence/text_encoding.h"

#include <algorithm>
#include <stdexcept>

namespace brastelin {

namespace {

// Only spaces and tabs are trimmed: CR and LF never reach a line, since Parse splits on them.
std::string_view Trimmed(std::string_view text) {
    return TrimmedOf(text, " \t");
}

// "  [ Colours ] x" gives "Colours"; a header without ']' takes the rest of the line, so
// "[Colours" also gives "Colours".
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

// The key ends at the first '=', so "a = b=c" gives key "a" and value "b=c"; a comment or header
// line is never a key line, even with an '=' in it.
std::optional<KeyLine> KeyLineOf(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    const size_t equals = trimmed.find('=');
    if (trimmed.starts_with(';') || trimmed.starts_with('[') || equals == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyLine{Trimmed(trimmed.substr(0, equals)), Trimmed(trimmed.substr(equals + 1))};
}

// A CR or LF inside a written text would make the next Parse split it into separate lines.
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
    const std::string_view text = decoded.Text;
    // Lines end in CR LF, LF, or a lone CR as some editors write. The next of each is looked for
    // only once passed, so a file without one is not searched through again for every line.
    size_t nextLf = text.find('\n');
    size_t nextCr = text.find('\r');
    // Trace of "a\r\nb\rc": CR at 1, LF at 2 gives "a" and a skip to 3; the next CR at 4 gives
    // "b"; no break is left, so "c" ends the loop. A final line end adds no empty line, and empty
    // text gives no lines.
    for (size_t start = 0; start < text.size();) {
        if (nextLf < start) {
            nextLf = text.find('\n', start);
        }
        if (nextCr < start) {
            nextCr = text.find('\r', start);
        }
        // With neither found both are npos, and substr then takes the rest of the text.
        const size_t end = std::min(nextLf, nextCr);
        file.lines_.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            break;
        }
        // A CR directly followed by an LF is one line end, so both bytes are skipped.
        start = end + (end == nextCr && nextLf == end + 1 ? 2 : 1);
    }
    return file;
}

// A file that is not there loads as an empty file in the Plain encoding.
IniFile IniFile::Load(const std::filesystem::path& file) {
    const auto text = ReadWholeFileIfPresent(file, MaxFileBytes);
    return text ? Parse(*text) : IniFile{};
}

// A file with no lines at all also counts as blank.
bool IniFile::IsBlank() const {
    return std::all_of(lines_.begin(), lines_.end(),
                       [](const std::string& line) { return Trimmed(line).empty(); });
}

// Only the first header with the name counts; its span runs up to the next header of any name or
// to the end of the file.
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

// try_emplace keeps the first of repeated keys, and each value is cut to MaxValueLength
// characters; keys are stored in lower case so Section::Read matches any case.
IniFile::Section IniFile::ReadSection(std::string_view section) const {
    Section values;
    if (const auto span = FindSection(section)) {
        for (size_t i = span->first; i < span->last; ++i) {
            if (const auto line = KeyLineOf(lines_[i])) {
                values.values_.try_emplace(LowerCase(line->key),
                                           line->value.substr(0, MaxValueLength));
            }
        }
    }
    return values;
}

std::optional<std::string> IniFile::Section::Read(std::string_view key) const {
    const auto found = values_.find(LowerCase(key));
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Builds the whole section for one key; ReadSection once is cheaper for many keys.
std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
    return ReadSection(section).Read(key);
}

// All the checks run before any line changes, so a throw leaves the file as it was.
void IniFile::WriteSection(std::string_view section, const std::vector<KeyValue>& values) {
    RequireLineSafe("section name", section);
    for (const auto& [key, value] : values) {
        RequireLineSafe("key", key);
        RequireLineSafe("value", value);
        // A key with '=' or starting with '[' or ';' would be read back as another key, a header
        // or a comment.
        if (Trimmed(key).empty() || key.find('=') != std::string::npos ||
            Trimmed(key).starts_with('[') || Trimmed(key).starts_with(';') ||
            section.find(']') != std::string_view::npos) {
            throw std::invalid_argument("\"" + key + "\" in [" + std::string(section) +
                                        "] cannot be written as a settings key");
        }
    }
    auto span = FindSection(section);
    if (!span) {
        lines_.push_back("[" + std::string(section) + "]");
        // The new section's span is empty and starts after its header, at the end of the file.
        span = Span{lines_.size(), lines_.size()};
    }
    // New keys go after the last line of the section that is not blank, so a blank line that
    // separates it from the next section stays where it is. Every key line stands before that.
    size_t insert = span->last;
    while (insert > span->first && Trimmed(lines_[insert - 1]).empty()) {
        --insert;
    }
    std::unordered_map<std::string, size_t> lineOfKey; // the first line of each key
    // Only lines before insert are searched; those after it are blank.
    for (size_t i = span->first; i < insert; ++i) {
        if (const auto line = KeyLineOf(lines_[i])) {
            lineOfKey.try_emplace(LowerCase(line->key), i);
        }
    }
    // A new key is recorded at the index it will take once added is inserted, so a key repeated in
    // values overwrites its pending line instead of being added twice.
    std::vector<std::string> added;
    for (const auto& [key, value] : values) {
        std::string line = key + "=" + value;
        const auto [at, isNew] = lineOfKey.try_emplace(LowerCase(key), insert + added.size());
        if (isNew) {
            added.push_back(std::move(line));
        } else if (at->second >= insert) {
            added[at->second - insert] = std::move(line);
        } else {
            // The key's first line is replaced; any later lines of the same key stay as they are.
            lines_[at->second] = std::move(line);
        }
    }
    // The new lines go in with one insert, so the lines after them shift only once.
    lines_.insert(lines_.begin() + static_cast<ptrdiff_t>(insert),
                  std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    WriteSection(section, {{std::string(key), std::string(value)}});
}

// Every line of the key is removed, but only in the first section of that name.
void IniFile::Remove(std::string_view section, std::string_view key) {
    const auto span = FindSection(section);
    if (!span) {
        return;
    }
    const auto first = lines_.begin() + static_cast<ptrdiff_t>(span->first);
    const auto last = lines_.begin() + static_cast<ptrdiff_t>(span->last);
    // remove_if compacts the kept lines within the section; erasing up to last leaves the lines
    // after it in place.
    lines_.erase(std::remove_if(first, last,
                                [key](const std::string& line) {
                                    const auto keyLine = KeyLineOf(line);
                                    return keyLine && SameNameIgnoringCase(keyLine->key, key);
                                }),
                 last);
}

// Every line, the last one too, gets CR LF; a file that was not parsed is written in the Plain
// encoding.
std::string IniFile::Text() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return EncodeText(text, encoding_);
}

void IniFile::Save(const std::filesystem::path& file) const {
    const std::string text = Text();
    // Line ends of two bytes, or a second encoding, can make a file that was read too large to
    // read again; saving it would lose the settings at every later start.
    if (text.size() > MaxFileBytes) {
        throw FileError("Cannot write \"" + file.string() + "\": it would hold " +
                        std::to_string(text.size()) + " bytes, more than the " +
                        std::to_string(MaxFileBytes) +
                        " bytes a settings file can have; the file is left as it was");
    }
    WriteFileAtomically(file, text);
}

} // namespace brastelin
