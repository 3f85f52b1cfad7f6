#pragma once

#include <filesystem>
#include <string>

namespace brastelin {

class Bitmap32;

// The picture as vectors: one rectangle per single-colour piece (an area, a line strip), at
// its pixel coordinates, grouped by colour, with the canvas as the view box. Drawn at 1:1 it
// gives the bitmap's pixels; scaled up its edges stay sharp.
std::string SvgOf(const Bitmap32& bitmap);

// Writes SvgOf to the file through a temporary file; throws FileError naming the file, also
// when there is no picture.
void WriteSvgFile(const std::filesystem::path& file, const Bitmap32& bitmap);

} // namespace brastelin
