#pragma once

#include "tools/render_options.h"

#include <filesystem>

namespace brastelin {

// The file of painting `number` of `count`: the name itself for a single painting, else the
// number before the extension, padded to the width of the count (name-07.bmp of 12).
std::filesystem::path NumberedFile(const std::filesystem::path& file, int32_t number,
                                   int32_t count);

// Makes the paintings the options ask for, or takes the one of the project to read, and writes
// their files, creating missing folders. Throws std::runtime_error (FileError and the project
// reader's FileFormatError among them) with a text that names what failed.
void RenderPaintings(const RenderOptions& options);

} // namespace brastelin
