#pragma once

#include "tools/edit_script.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brastelin {

// A command line that asks for something the tool cannot do; the text says what to change.
class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pictures and build kits written beside the bitmap and project files.
struct ExportFiles {
    std::optional<std::filesystem::path> PngFile;
    std::optional<std::filesystem::path> SvgFile;
    std::optional<std::filesystem::path> PartsFile;      // CSV
    std::optional<std::filesystem::path> SheetsFile;     // PDF
    std::optional<std::filesystem::path> WantedListFile; // BrickLink XML
    std::optional<std::filesystem::path> LDrawFile;      // model
    bool WantedBaseplates = false; // the wanted list orders the baseplates too

    bool Any() const {
        return PngFile || SvgFile || PartsFile || SheetsFile || WantedListFile || LDrawFile;
    }
};

struct PaintingSize {
    int32_t Width;
    int32_t Height;
};

// What brastelin-render was asked to do.
struct RenderOptions {
    std::optional<std::filesystem::path> SettingsFile;
    std::string Section = "Settings";
    std::vector<std::pair<std::string, std::string>> Settings; // --set, in the order given
    std::optional<PaintingSize> Size;
    std::optional<uint64_t> Seed;
    std::optional<std::filesystem::path> BitmapFile;
    std::optional<std::filesystem::path> ProjectFile;
    std::optional<std::filesystem::path> ReadFile; // a project to take the painting from
    ExportFiles Exports;
    int32_t Count = 1;
    int32_t Jobs = 0;              // threads that write the paintings; 0 for one per core
    std::vector<ScriptEdit> Edits; // made on each painting before it is written
    bool CutToGrid = false;
    bool Help = false;
};

inline constexpr int32_t MaxRenderCount = 100000;
inline constexpr int32_t MaxRenderJobs = 256;

// Reads the arguments after the program name; throws OptionError.
RenderOptions ParseRenderOptions(std::span<const std::string_view> arguments);

} // namespace brastelin
