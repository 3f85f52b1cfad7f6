#pragma once

#include "persistence/project_data.h"

#include <filesystem>
#include <string>

namespace brastelin {

// The project file's text: the XML declaration, `dataset` with its 25 value elements, the seed
// when the painting has one, and `areas`, indented by two blanks a level, every line ending in CR
// LF; an `areas` without children holds a single CR.
std::string ProjectText(const ProjectData& project);

// Writes the project to the file, replacing it atomically; throws FileError naming the file.
void WriteProjectFile(const std::filesystem::path& file, const ProjectData& project);

} // namespace brastelin
