#pragma once

#include "persistence/project_data.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace brastelin {

inline constexpr uint64_t MaxProjectFileBytes = 64 << 20;

// Reads a project completely before anything is applied, so that a bad file changes nothing.
// Throws FileError when the file cannot be read, and FileFormatError naming the file, the element
// (or the line) and the problem when it is not well-formed XML (duplicate attributes, text or
// elements after the root, a declaration not at the start included), has a root other than
// `dataset`, lacks an element, holds an element inside a value, a bad number, edge, colour text,
// seed or area colour name, more than MaxAreas areas, a child of `areas` that is not an `area`, an
// `area` with fewer than six values, outside the painting or turned over, two areas that overlap, a
// NUL byte, or a width or height no painting of the program can have.
ProjectData ReadProjectFile(const std::filesystem::path& file);

// The same on the file's text; fileName is only used in messages.
ProjectData ParseProject(std::string_view text, const std::string& fileName);

} // namespace brastelin
