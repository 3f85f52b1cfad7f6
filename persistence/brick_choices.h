#pragma once

#include "engine/palette.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brastelin {

class IniFile;

// The brick colour the user chose for each palette colour, indexed 1 .. 6 as the palette, as a
// BrickLink colour number; 0 leaves the choice to the nearest colour.
using BrickChoices = std::array<int32_t, PaletteSize + 1>;

// "Brick colour 1" .. "Brick colour 6": the settings keys that keep the choices beside the
// colours they are for.
std::string BrickChoiceKey(int paletteIndex);

// The choices of a settings section; a missing key or a text that is not a whole number of 0 or
// more leaves that colour to the nearest.
BrickChoices ReadBrickChoices(const IniFile& file, std::string_view section);

void WriteBrickChoices(IniFile& file, std::string_view section, const BrickChoices& choices);

} // namespace brastelin
