#pragma once

#include <filesystem>
#include <string>

namespace brastelin {

struct PartsList;

// LDraw units: a stud is 20 wide, a plate 8 high.
inline constexpr int32_t LDrawStud = 20;
inline constexpr int32_t LDrawPlateHeight = 8;

// A parts list on stud baseplates as an LDraw model: a header naming the painting, then for each
// baseplate in reading order the baseplate, its plates in the brick colours of the list and a step.
// The painting lies flat with its studs up (-y), its columns along x and its rows along -z, so that
// from the front it reads as it is drawn; a stud (x, y) of the painting is centred on
// x = 20 x + 10, z = -(20 y + 10). Baseplates are full size even where the painting ends inside
// them, their top at y = 0; plates stand on them, lengthwise along x unless they are taller than
// wide. Lines end in CR LF.
std::string LDrawModelOf(const PartsList& parts, const std::string& name);

// Writes LDrawModelOf through a temporary file, naming the painting after the file. Throws
// FileError naming the file, and std::runtime_error when the layout has no stud baseplates.
void WriteLDrawFile(const std::filesystem::path& file, const PartsList& parts);

} // namespace brastelin
