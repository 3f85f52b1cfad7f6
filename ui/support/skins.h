#pragma once

#include <QPalette>
#include <QString>
#include <array>
#include <cstdint>

namespace brastelin {

// One of the skins the program brings: the name it is stored under and the name users see.
struct SkinEntry {
    const char* FileName;
    const char* DisplayName;
};

inline constexpr std::array<SkinEntry, 9> CompressedSkinList{{
    {"SnowLeopard.skn", "Snow Leopard"},
    {"iMetal.skn", "iMetal"},
    {"IMetal_Dark.skn", "iMetal dark"},
    {"IPX.skn", "IPX"},
    {"Optima.skn", "Optima"},
    {"FineVector_Aero.skn", "FineVector"},
    {"VisionEx.skn", "VisionEx"},
    {"Cooller.skn", "Cooller"},
    {"2010Black_Aero.skn", "2010 Black"},
}};

inline constexpr int32_t SkinCount = static_cast<int32_t>(CompressedSkinList.size());

// A skin's look: the colours of every palette role and a style sheet that shapes the controls.
struct Skin {
    QPalette Palette;
    QString StyleSheet;
};

// The skin at the index, 0 .. SkinCount - 1, from the program's resources.
Skin LoadSkin(int32_t index);

// Palette text of "Role = #rrggbb" lines, a role optionally led by "Disabled." or "Inactive.";
// blank lines and lines starting with "#" are skipped. Throws on a line it cannot read.
QPalette ParsePalette(const QString& text);

// Restyles every window of the program, those open and those still to come.
void ApplySkin(int32_t index);

} // namespace brastelin
