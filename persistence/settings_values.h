#pragma once

#include "engine/paint_settings.h"
#include "persistence/colour_text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brastelin {

class IniFile;

inline constexpr std::string_view SettingsSectionName = "Settings";
inline constexpr std::string_view DefaultsSectionName = "Defaults";

// Every value the settings file carries. Paint.CBGrid is not stored: a load leaves it at its
// initial value, and whoever applies loaded values keeps the control's own.
struct SettingsValues {
    int32_t Skin = 0; // as stored; a skin index the skin list lacks is to be ignored
    uint8_t PaintType = 1;
    PaintSettings Paint;
    SwatchColours Colours{};

    bool operator==(const SettingsValues&) const = default;
};

// The values a missing key gives: they differ from the window's own (grid 20, pen 4, depth 5,
// no painting at start, no save at exit, edge line drawn, magenta swatches).
SettingsValues FallbackSettingsValues();

// The window's own values with the true palette colours: what a fresh install starts from.
SettingsValues InitialSettingsValues();

// The keys in the order they are written: "Skin", "Type", the parameters, the options and
// "Colour 1" .. "Colour 6".
const std::vector<std::string>& SettingsKeys();

// Values read from one section, each key clamped as its control would; a missing key or a text
// that is not a number gives the fallback, and FallbackKeys names it. Error is empty unless a
// colour text is bad: the colours from that one on keep their fallbacks and Error names the key
// and the text. Notice, filled in by whoever knows the file, tells of the fallbacks.
struct SettingsLoad {
    SettingsValues Values;
    std::string Error;
    std::vector<std::string> FallbackKeys;
    std::string Notice;
};
SettingsLoad ReadSettingsValues(const IniFile& file, std::string_view section);

// Writes only " Save settings at exit" ("Autosave") to the section.
void WriteAutosave(IniFile& file, std::string_view section, bool on);

// Writes every key to the section: existing keys in place, new ones at the end of the section.
void WriteSettingsValues(IniFile& file, std::string_view section, const SettingsValues& values);

} // namespace brastelin
