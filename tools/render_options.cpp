#include "tools/render_options.h"

#include "persistence/ascii_text.h"
#include "persistence/brick_choices.h"
#include "persistence/colour_text.h"
#include "persistence/errors.h"
#include "persistence/parameter_ranges.h"
#include "persistence/safe_file.h"
#include "persistence/settings_values.h"
#include "persistence/whole_number.h"
#include "tools/render_text.h"

#include <algorithm>
#include <charconv>

namespace brastelin {

namespace {

struct OptionTexts {
    Q_DECLARE_TR_FUNCTIONS(OptionTexts)
};

template <typename... Values>
[[noreturn]] void Fail(const QString& message, const Values&... values) {
    throw OptionError(MessageText(message, values...));
}

template <typename Number> std::optional<Number> DecimalOf(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

int32_t SideOf(std::string_view text, std::string_view option) {
    const auto side = DecimalOf<int32_t>(text);
    if (!side || !PaintSideRange.Contains(*side)) {
        Fail(OptionTexts::tr("%1 \"%2\": width and height are %3 to %4 pixels, as in WIDTHxHEIGHT"),
             option, text, PaintSideRange.Min, PaintSideRange.Max);
    }
    return *side;
}

PaintingSize SizeOf(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        Fail(OptionTexts::tr("--size \"%1\": WIDTHxHEIGHT expected, as in 1200x800"), text);
    }
    return PaintingSize{SideOf(text.substr(0, x), "--size"), SideOf(text.substr(x + 1), "--size")};
}

// The settings reader would quietly take a fallback for a bad value; a value typed on the
// command line deserves an error instead.
bool IsValueOf(bool colour, std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    if (!colour) {
        return ParseWholeNumber(value).has_value();
    }
    try {
        Hex2Color(value);
        return true;
    } catch (const ColourTextError&) {
        return false;
    }
}

// The keys --set takes: the window's settings and the brick colour chosen for each swatch.
const std::vector<std::string>& SettableKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names = SettingsKeys();
        for (int n = 1; n <= PaletteSize; ++n) {
            names.push_back(BrickChoiceKey(n));
        }
        return names;
    }();
    return keys;
}

// The key as the settings file spells it, and a value its reader takes. Blanks around the key
// and the value count as little as on a line of the file.
std::pair<std::string, std::string> SettingOf(std::string_view text) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        Fail(OptionTexts::tr("--set \"%1\": KEY=VALUE expected, as in \"Pen width=8\""), text);
    }
    const std::string_view key = TrimmedOf(text.substr(0, equals), " \t");
    const std::string_view value = TrimmedOf(text.substr(equals + 1), " \t");
    const auto& keys = SettableKeys();
    const auto known = std::find_if(keys.begin(), keys.end(), [&](const std::string& name) {
        return SameNameIgnoringCase(name, key);
    });
    if (known == keys.end()) {
        std::string list;
        for (const std::string& name : keys) {
            list += (list.empty() ? "" : ", ") + name;
        }
        Fail(OptionTexts::tr("--set: \"%1\" is not a settings key; the keys are %2"), key, list);
    }
    const bool colour = known->starts_with("Colour ");
    if (!IsValueOf(colour, value)) {
        Fail(colour ? OptionTexts::tr("--set \"%1\": a colour is five or six hexadecimal digits "
                                      "RRGGBB (characters after the sixth are ignored)")
                    : OptionTexts::tr("--set \"%1\": a whole number is expected (decimal, or "
                                      "hexadecimal after $ or 0x)"),
             text);
    }
    return {*known, std::string(value)};
}

std::string SectionOf(std::string_view text) {
    if (text.empty() || text.find_first_of("]\r\n") != std::string_view::npos) {
        Fail(OptionTexts::tr("--section \"%1\": a section name such as Defaults"), text);
    }
    return std::string(text);
}

int32_t CountOf(std::string_view text) {
    const auto count = DecimalOf<int32_t>(text);
    if (!count || *count < 1 || *count > MaxRenderCount) {
        Fail(OptionTexts::tr("--count \"%1\": a number of paintings from 1 to %2"), text,
             MaxRenderCount);
    }
    return *count;
}

int32_t JobsOf(std::string_view text) {
    const auto jobs = DecimalOf<int32_t>(text);
    if (!jobs || *jobs < 1 || *jobs > MaxRenderJobs) {
        Fail(OptionTexts::tr("--jobs \"%1\": a number of threads from 1 to %2"), text,
             MaxRenderJobs);
    }
    return *jobs;
}

uint64_t SeedOf(std::string_view text) {
    const auto seed = DecimalOf<uint64_t>(text);
    if (!seed) {
        Fail(OptionTexts::tr("--seed \"%1\": a whole number from 0 to %2"), text, UINT64_MAX);
    }
    return *seed;
}

std::filesystem::path FileOf(std::string_view text, std::string_view option) {
    if (text.empty()) {
        Fail(OptionTexts::tr("%1: a file name is expected"), option);
    }
    return std::filesystem::path(text);
}

// The script itself, or after "@" the name of the file that holds it. A bad script stops the
// tool before it makes or writes anything.
std::vector<ScriptEdit> EditsOf(std::string_view text) {
    constexpr uint64_t MaxScriptBytes = 1 << 20;
    const bool inFile = text.starts_with('@');
    try {
        return ParseEditScript(
            inFile ? ReadWholeFile(std::filesystem::path(text.substr(1)), MaxScriptBytes)
                   : std::string(text));
    } catch (const std::runtime_error& error) {
        if (inFile) {
            Fail(OptionTexts::tr("--edit \"%1\": %2"), text.substr(1), error.what());
        }
        Fail(OptionTexts::tr("--edit: %1"), error.what());
    }
}

// Answers whether the option names an export file, and takes it.
bool TakeExportOption(std::string_view option, std::string_view value, ExportFiles& exports) {
    std::optional<std::filesystem::path>* file = option == "--png"      ? &exports.PngFile
                                                 : option == "--svg"    ? &exports.SvgFile
                                                 : option == "--parts"  ? &exports.PartsFile
                                                 : option == "--sheets" ? &exports.SheetsFile
                                                 : option == "--wanted-list"
                                                     ? &exports.WantedListFile
                                                 : option == "--ldraw" ? &exports.LDrawFile
                                                                       : nullptr;
    if (file != nullptr) {
        *file = FileOf(value, option);
    }
    return file != nullptr;
}

} // namespace

RenderOptions ParseRenderOptions(std::span<const std::string_view> arguments) {
    RenderOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view option = arguments[i];
        std::optional<std::string_view> value;
        if (const size_t equals = option.find('=');
            option.starts_with("--") && equals != option.npos) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        if (option == "--help" || option == "-h") {
            options.Help = true;
            continue;
        }
        if (option == "--cut-to-grid") {
            options.CutToGrid = true;
            continue;
        }
        if (option == "--with-baseplates") {
            options.Exports.WantedBaseplates = true;
            continue;
        }
        if (!value) {
            if (i + 1 == arguments.size()) {
                Fail(option.starts_with("--") ? OptionTexts::tr("%1 needs a value")
                                              : OptionTexts::tr("unexpected argument \"%1\""),
                     option);
            }
            value = arguments[++i];
        }
        if (option == "--settings") {
            options.SettingsFile = FileOf(*value, option);
        } else if (option == "--section") {
            options.Section = SectionOf(*value);
        } else if (option == "--set") {
            options.Settings.push_back(SettingOf(*value));
        } else if (option == "--size") {
            options.Size = SizeOf(*value);
        } else if (option == "--seed") {
            options.Seed = SeedOf(*value);
        } else if (option == "--bmp") {
            options.BitmapFile = FileOf(*value, option);
        } else if (option == "--project") {
            options.ProjectFile = FileOf(*value, option);
        } else if (option == "--read") {
            options.ReadFile = FileOf(*value, option);
        } else if (option == "--count") {
            options.Count = CountOf(*value);
        } else if (option == "--jobs") {
            options.Jobs = JobsOf(*value);
        } else if (option == "--edit") {
            const std::vector<ScriptEdit> edits = EditsOf(*value);
            options.Edits.insert(options.Edits.end(), edits.begin(), edits.end());
        } else if (TakeExportOption(option, *value, options.Exports)) {
            // taken
        } else {
            Fail(OptionTexts::tr("unknown option \"%1\""), option);
        }
    }
    if (options.Help) {
        return options;
    }
    if (!options.BitmapFile && !options.ProjectFile && !options.Exports.Any()) {
        Fail(OptionTexts::tr(
            "nothing to write: give --bmp FILE, --project FILE, or an export such as "
            "--png FILE"));
    }
    if (options.Exports.WantedBaseplates && !options.Exports.WantedListFile) {
        Fail(OptionTexts::tr("--with-baseplates adds the baseplates to the wanted list: give "
                             "--wanted-list FILE too"));
    }
    if (options.ReadFile && (options.Size || options.Seed || options.Count != 1)) {
        Fail(OptionTexts::tr("--read takes the painting and its size from the project: --size, "
                             "--seed and --count do not go with it"));
    }
    return options;
}

} // namespace brastelin
