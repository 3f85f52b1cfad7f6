#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace brastelin {

struct ColourParts;
struct PartsList;

// The parts list as comma-separated values: a table of studs (or pegs) per baseplate and
// colour with a total row; then, on stud baseplates, after an empty line, a table of plates
// per size and colour with the total.
std::string PartsCsvOf(const PartsList& parts);

// Writes PartsCsvOf through a temporary file; throws FileError naming the file.
void WritePartsCsvFile(const std::filesystem::path& file, const PartsList& parts);

// "1 x 8": the name of a catalogue plate.
std::string PlateSizeText(int32_t size);

// "Red (#FF0000)", or the hexadecimal colour alone for a colour the palette does not name.
std::string ColourLabel(const ColourParts& colour);

} // namespace brastelin
