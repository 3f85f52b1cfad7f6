#include "persistence/settings_values.h"

#include "persistence/errors.h"
#include "persistence/ini_file.h"
#include "persistence/parameter_ranges.h"
#include "persistence/whole_number.h"

#include <charconv>
#include <optional>
#include <variant>

namespace brastelin {

namespace {

// A parameter key and the field it fills. Whole numbers are scroll positions or item indices,
// spin values are doubles, flags are check boxes. A key newer than the files already written
// is missing from them, and from every [Defaults] written by hand, by no fault of the user's.
struct ParameterKey {
    std::string_view Name;
    std::variant<int32_t PaintSettings::*, double PaintSettings::*, bool PaintSettings::*> Field;
    Range Limits{0, 0};
    bool Newer = false;
};

using S = PaintSettings;

constexpr const char* FallbackColourText = "FF00FF"; // magenta
constexpr std::string_view AutosaveKey = "Autosave";

// In the order they are written, between "Type" and the colours.
constexpr ParameterKey ParameterKeys[] = {
    {"Grid size", &S::GridSize, GridSizeRange},
    {"Minimum size", &S::MinBar, MinBarRange},
    {"Pen width", &S::WidthBar, WidthBarRange},
    {"Iterations", &S::IterBar, IterBarRange},
    {"Ratio size", &S::RatioBar, RatioBarRange},
    {"Cell size", &S::MaxCellBar, MaxCellBarRange},
    {"Reds", &S::RedSpin, ColourShareRange},
    {"Blues", &S::BlueSpin, ColourShareRange},
    {"Yellow", &S::YellowSpin, ColourShareRange},
    {"Whites", &S::WhiteSpin, ColourShareRange},
    {"Black", &S::BlackSpin, ColourShareRange},
    {"Width", &S::HorSpin, ManualSizeRange},
    {"Height", &S::VerSpin, ManualSizeRange},
    {"Baseplate", &S::PlateBox, PlateBoxRange},
    {"Hor plates", &S::HorSize, PlateCountRange},
    {"Ver plates", &S::VerSize, PlateCountRange},
    {"Autostart", &S::CBAutoStart},
    {"Autorefresh", &S::CBAuto},
    {"Automerge", &S::CBMerge},
    {AutosaveKey, &S::CBSaveExit},
    {"Randomise", &S::CBRandom},
    {"Remove edge", &S::CBEdge},
    {"Start defaults", &S::CBDefaults},
    {"Keep layout", &S::CBKeepLayout, {0, 0}, true},
};

std::string ColourKey(int n) {
    return "Colour " + std::to_string(n);
}

std::string SpinText(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The section's values, noting each key that had to take its fallback.
class StoredValues {
public:
    StoredValues(const IniFile::Section& values, std::vector<std::string>& fallbackKeys)
        : values_(values), fallbackKeys_(fallbackKeys) {}

    bool Has(std::string_view key) const { return values_.Read(key).has_value(); }

    std::optional<int32_t> Number(std::string_view key) const {
        const auto text = values_.Read(key);
        const auto number = text ? ParseWholeNumber(*text) : std::nullopt;
        if (!number) {
            fallbackKeys_.emplace_back(key);
        }
        return number;
    }

    std::string ColourText(const std::string& key) const {
        const auto text = values_.Read(key);
        if (!text) {
            fallbackKeys_.push_back(key);
        }
        return text.value_or(FallbackColourText);
    }

private:
    const IniFile::Section& values_;
    std::vector<std::string>& fallbackKeys_;
};

void ReadParameter(const StoredValues& values, const ParameterKey& key, PaintSettings& paint) {
    if (key.Newer && !values.Has(key.Name)) {
        return;
    }
    const auto number = values.Number(key.Name);
    if (!number) {
        return;
    }
    if (const auto field = std::get_if<bool S::*>(&key.Field)) {
        paint.*(*field) = *number != 0;
    } else if (const auto spin = std::get_if<double S::*>(&key.Field)) {
        paint.*(*spin) = key.Limits.Fit(*number);
    } else {
        paint.*std::get<int32_t S::*>(key.Field) = key.Limits.Fit(*number);
    }
}

std::string ParameterText(const ParameterKey& key, const PaintSettings& paint) {
    return std::visit(
        [&](auto field) {
            const auto value = paint.*field;
            if constexpr (std::is_same_v<decltype(value), const double>) {
                return SpinText(value);
            } else {
                return std::to_string(static_cast<int32_t>(value));
            }
        },
        key.Field);
}

} // namespace

SettingsValues FallbackSettingsValues() {
    SettingsValues values;
    values.Paint.GridSize = 20;
    values.Paint.WidthBar = 4;
    values.Paint.IterBar = 5;
    values.Paint.CBAutoStart = false;
    values.Paint.CBSaveExit = false;
    values.Paint.CBEdge = true;
    for (int n = 1; n <= PaletteSize; ++n) {
        values.Colours[n] = Hex2Color(FallbackColourText);
    }
    return values;
}

SettingsValues InitialSettingsValues() {
    SettingsValues values;
    values.Colours = SwatchesOf(DefaultPalette);
    return values;
}

const std::vector<std::string>& SettingsKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names{"Skin", "Type"};
        for (const ParameterKey& key : ParameterKeys) {
            names.emplace_back(key.Name);
        }
        for (int n = 1; n <= PaletteSize; ++n) {
            names.push_back(ColourKey(n));
        }
        return names;
    }();
    return keys;
}

SettingsLoad ReadSettingsValues(const IniFile& file, std::string_view section) {
    SettingsLoad load{FallbackSettingsValues(), {}, {}, {}};
    SettingsValues& values = load.Values;
    const IniFile::Section sectionValues = file.ReadSection(section);
    const StoredValues stored(sectionValues, load.FallbackKeys);
    values.Skin = stored.Number("Skin").value_or(values.Skin);
    values.PaintType = PaintTypeOf(stored.Number("Type").value_or(1));
    for (const ParameterKey& key : ParameterKeys) {
        ReadParameter(stored, key, values.Paint);
    }
    for (int n = 1; n <= PaletteSize; ++n) {
        const std::string key = ColourKey(n);
        try {
            values.Colours[n] = Hex2Color(stored.ColourText(key));
        } catch (const ColourTextError& error) {
            load.Error = "[" + std::string(section) + "] " + key + ": " + error.what();
            break;
        }
    }
    return load;
}

void WriteAutosave(IniFile& file, std::string_view section, bool on) {
    file.Write(section, AutosaveKey, on ? "1" : "0");
}

void WriteSettingsValues(IniFile& file, std::string_view section, const SettingsValues& values) {
    std::vector<IniFile::KeyValue> keys{{"Skin", std::to_string(values.Skin)},
                                        {"Type", std::to_string(values.PaintType)}};
    for (const ParameterKey& key : ParameterKeys) {
        keys.emplace_back(key.Name, ParameterText(key, values.Paint));
    }
    for (int n = 1; n <= PaletteSize; ++n) {
        keys.emplace_back(ColourKey(n), Color2Hex(values.Colours[n]));
    }
    file.WriteSection(section, keys);
}

} // namespace brastelin
