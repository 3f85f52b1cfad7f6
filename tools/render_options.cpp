#include "tools/render_options.h"

#include "persistence/ascii_text.h"
#include "persistence/brick_choices.h"
#include "persistence/colour_text.h"
#include "persistence/errors.h"
#include "persistence/parameter_ranges.h"
#include "persistence/safe_file.h"
#include "persistence/settings_values.h"
#include "persistence/whole_number.h"

#include <algorithm>
#include <charconv>

namespace brastelin {

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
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
        throw OptionError(std::string(option) + " " + Quoted(text) + ": width and height are " +
                          std::to_string(PaintSideRange.Min) + " to " +
                          std::to_string(PaintSideRange.Max) + " pixels, as in WIDTHxHEIGHT");
    }
    return *side;
}

PaintingSize SizeOf(std::string_view text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        throw OptionError("--size " + Quoted(text) + ": WIDTHxHEIGHT expected, as in 1200x800");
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
        throw OptionError("--set " + Quoted(text) + ": KEY=VALUE expected, as in \"Pen width=8\"");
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
        throw OptionError("--set: " + Quoted(key) + " is not a settings key; the keys are " + list);
    }
    const bool colour = known->starts_with("Colour ");
    if (!IsValueOf(colour, value)) {
        throw OptionError("--set " + Quoted(text) + ": " +
                          (colour ? "a colour is five or six hexadecimal digits RRGGBB (characters "
                                    "after the sixth are ignored)"
                                  : "a whole number is expected (decimal, or hexadecimal "
                                    "after $ or 0x)"));
    }
    return {*known, std::string(value)};
}

std::string SectionOf(std::string_view text) {
    if (text.empty() || text.find_first_of("]\r\n") != std::string_view::npos) {
        throw OptionError("--section " + Quoted(text) + ": a section name such as Defaults");
    }
    return std::string(text);
}

int32_t CountOf(std::string_view text) {
    const auto count = DecimalOf<int32_t>(text);
    if (!count || *count < 1 || *count > MaxRenderCount) {
        throw OptionError("--count " + Quoted(text) + ": a number of paintings from 1 to " +
                          std::to_string(MaxRenderCount));
    }
    return *count;
}

int32_t JobsOf(std::string_view text) {
    const auto jobs = DecimalOf<int32_t>(text);
    if (!jobs || *jobs < 1 || *jobs > MaxRenderJobs) {
        throw OptionError("--jobs " + Quoted(text) + ": a number of threads from 1 to " +
                          std::to_string(MaxRenderJobs));
    }
    return *jobs;
}

uint64_t SeedOf(std::string_view text) {
    const auto seed = DecimalOf<uint64_t>(text);
    if (!seed) {
        throw OptionError("--seed " + Quoted(text) + ": a whole number from 0 to " +
                          std::to_string(UINT64_MAX));
    }
    return *seed;
}

std::filesystem::path FileOf(std::string_view text, std::string_view option) {
    if (text.empty()) {
        throw OptionError(std::string(option) + ": a file name is expected");
    }
    return std::filesystem::path(text);
}

// The script itself, or after "@" the name of the file that holds it. A bad script stops the
// tool before it makes or writes anything.
std::vector<ScriptEdit> EditsOf(std::string_view text) {
    constexpr uint64_t MaxScriptBytes = 1 << 20;
    std::string source = "--edit";
    std::string script(text);
    try {
        if (text.starts_with('@')) {
            source += " " + Quoted(text.substr(1));
            script = ReadWholeFile(std::filesystem::path(text.substr(1)), MaxScriptBytes);
        }
        return ParseEditScript(script);
    } catch (const std::runtime_error& error) {
        throw OptionError(source + ": " + error.what());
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
                throw OptionError(option.starts_with("--")
                                      ? std::string(option) + " needs a value"
                                      : "unexpected argument " + Quoted(option));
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
            throw OptionError("unknown option " + Quoted(option));
        }
    }
    if (options.Help) {
        return options;
    }
    if (!options.BitmapFile && !options.ProjectFile && !options.Exports.Any()) {
        throw OptionError("nothing to write: give --bmp FILE, --project FILE, or an export "
                          "such as --png FILE");
    }
    if (options.Exports.WantedBaseplates && !options.Exports.WantedListFile) {
        throw OptionError("--with-baseplates adds the baseplates to the wanted list: give "
                          "--wanted-list FILE too");
    }
    if (options.ReadFile && (options.Size || options.Seed || options.Count != 1)) {
        throw OptionError("--read takes the painting and its size from the project: --size, "
                          "--seed and --count do not go with it");
    }
    return options;
}

std::string RenderUsage() {
    return "Usage: brastelin-render [OPTION]... --bmp FILE | --project FILE | EXPORT...\n"
           "Makes paintings as the window's create-painting command does, or reads one from a\n"
           "project file, and writes them as bitmap pictures, project files and exports.\n"
           "\n"
           "  --settings FILE    read the parameters from this settings file\n"
           "  --section NAME     section of the settings file (default Settings)\n"
           "  --set KEY=VALUE    set one key of the settings file, as in \"Pen width=8\";\n"
           "                     repeatable, applied after --settings; values outside a\n"
           "                     control's range are clamped as the window does\n"
           "  --size WxH         painting size in pixels, 16 to 4800 each\n"
           "                     (default: the manual size, keys Width and Height)\n"
           "  --seed N           make the painting of seed N, the same on every run; with\n"
           "                     --count, the paintings of seeds N, N + 1, N + 2, ...\n"
           "                     (without it the seeds are new, or with Randomise=0 the\n"
           "                     same series on every run, as the window's)\n"
           "  --bmp FILE         write the picture as a 32-bit bitmap\n"
           "  --project FILE     write the project file\n"
           "  --count N          make N paintings; the files are numbered, as in name-01.bmp\n"
           "                     Each painting made is printed as a line with its seed and\n"
           "                     files, as in \"seed 482019374: name-07.bmp name-07.xml\";\n"
           "                     the project file keeps the seed too\n"
           "  --jobs J           write the paintings on J threads (default: one per core);\n"
           "                     the paintings and files are the same for any J\n"
           "  --edit SCRIPT      edit each painting before it is written, as on the\n"
           "                     Post-process page; SCRIPT is the edits, or @FILE for a\n"
           "                     file of them, one per line or separated by \";\":\n"
           "                       recolour X Y COLOUR   (1 to 5, or red, blue, yellow,\n"
           "                                              white, black)\n"
           "                       merge X1 Y1 X2 Y2     (press at X1 Y1, release at X2 Y2)\n"
           "                       cut X Y               (across at Y)\n"
           "                       cut X Y ctrl          (down at X, as with Ctrl held)\n"
           "                       undo\n"
           "                       redo                  (the edit last undone, again)\n"
           "                     points in bitmap pixels; lines starting with # are skipped\n"
           "  --cut-to-grid      cuts snap to the grid, as \" Cut to grid\" does\n"
           "  --read PROJECT     take the painting from a project file (its size, parameters,\n"
           "                     areas and edits) instead of making one, so that an edited\n"
           "                     painting can be exported; not with --size, --seed or --count\n"
           "\n"
           "Exports, on the baseplate of the key Baseplate (one pixel per stud or peg):\n"
           "  --png FILE         the picture as a PNG\n"
           "  --svg FILE         the picture as vectors, for large prints\n"
           "  --parts FILE       the parts list as CSV: studs or pegs per baseplate and\n"
           "                     colour, and on stud baseplates the plates that cover them\n"
           "  --sheets FILE      the build sheets as a PDF: the whole painting with the parts\n"
           "                     list, then one page per baseplate\n"
           "                     as in --set Baseplate=1 --size 96x64 for 3 x 2 baseplates of\n"
           "                     32 x 32 studs\n"
           "  --wanted-list FILE the plates as a BrickLink wanted list (XML) to order them\n"
           "  --with-baseplates  the wanted list orders the baseplates too (Light Bluish Gray)\n"
           "  --ldraw FILE       the wall as an LDraw model: the baseplates and their plates,\n"
           "                     one step per baseplate\n"
           "                     Wanted lists and models need stud baseplates. Each colour is\n"
           "                     built in the nearest standard brick colour, or in the one the\n"
           "                     settings key \"Brick colour N\" (N the swatch, 1 to 6) gives by\n"
           "                     its BrickLink number, as in --set \"Brick colour 3=3\"\n"
           "  --help             show this text\n"
           "\n"
           "Without --settings the parameters are those of a fresh install; keys missing\n"
           "from a settings file take the fallback values.\n"
           "Exit status: 0 done, 1 a painting or file could not be made, 2 bad options.\n";
}

} // namespace brastelin
