#pragma once

#include "tools/render_options.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace brastelin {

// The file of painting `number` of `count`: the name itself for a single painting, else the
// number before the extension, padded to the width of the count (name-07.bmp of 12).
std::filesystem::path NumberedFile(const std::filesystem::path& file, int32_t number,
                                   int32_t count);

// What the tool says of a painting it made, so the one liked can be made again:
// "seed 482019374: out/p-07.bmp out/p-07.xml". Scripts read it to find a painting's seed, so it
// reads the same in every language.
std::string PaintingLine(uint64_t seed, const std::vector<std::filesystem::path>& files);

// Makes the paintings the options ask for, or takes the one of the project to read, and writes
// their files, creating missing folders; each painting made is reported by its line. Throws
// std::runtime_error (FileError and the project reader's FileFormatError among them) with a text
// that names what failed.
void RenderPaintings(const RenderOptions& options, std::ostream& report);

} // namespace brastelin
