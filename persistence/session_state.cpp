#include "persistence/session_state.h"

#include "persistence/ascii_text.h"
#include "persistence/ini_file.h"
#include "persistence/whole_number.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace brastelin {

namespace {

constexpr std::array<const char*, FileKindCount> FolderKeys = {
    "Projects folder", "Pictures folder", "Exports folder", "Downloads folder"};

// Named after the side buttons and the menu item that open them.
constexpr std::array<const char*, PanelCount> PanelKeys = {
    "Quick size panel", "Shape settings panel", "Manual size panel", "General options panel",
    "Zerp Brastelin panel"};

constexpr const char* MainWindowKey = "Main window";
constexpr const char* MainWindowFrameKey = "Main window frame";
constexpr const char* MaximizedKey = "Maximized";

std::string RecentKey(size_t number) {
    return "Project " + std::to_string(number);
}

// Whole numbers separated by commas, as in "120,80,1000,700"; nothing else.
std::optional<std::vector<int32_t>> NumbersOf(const std::optional<std::string>& text,
                                              size_t count) {
    if (!text) {
        return std::nullopt;
    }
    std::vector<int32_t> numbers;
    std::string_view rest = *text;
    for (size_t n = 0; n < count; ++n) {
        const size_t comma = n + 1 < count ? rest.find(',') : rest.size();
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        const auto number = ParseWholeNumber(TrimmedOf(rest.substr(0, comma), " \t"));
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
        rest.remove_prefix(std::min(rest.size(), comma + 1));
    }
    return numbers;
}

std::string NumbersText(std::initializer_list<int32_t> numbers) {
    std::string text;
    for (const int32_t number : numbers) {
        text += (text.empty() ? "" : ",") + std::to_string(number);
    }
    return text;
}

// A name the file gives back exactly: values are read trimmed, on one line, up to a length.
bool Storable(const std::string& name) {
    return !name.empty() && name.size() <= IniFile::MaxValueLength &&
           name.find_first_of("\r\n") == std::string::npos &&
           TrimmedOf(name, " \t").size() == name.size();
}

// Writes the keys that have a value, in one go, and removes those that have none.
void WriteOrRemove(IniFile& ini, std::string_view section,
                   const std::vector<IniFile::KeyValue>& values) {
    std::vector<IniFile::KeyValue> written;
    for (const auto& [key, value] : values) {
        if (value.empty()) {
            ini.Remove(section, key);
        } else {
            written.emplace_back(key, value);
        }
    }
    if (!written.empty()) {
        ini.WriteSection(section, written);
    }
}

} // namespace

SessionState LoadSessionState(const std::filesystem::path& file) {
    SessionState state;
    IniFile ini;
    try {
        ini = IniFile::Load(file);
    } catch (const std::exception&) {
        return state; // the settings load reports a file that cannot be read
    }
    const IniFile::Section files = ini.ReadSection(FilesSectionName);
    for (size_t n = 1; n <= MaxRecentProjects; ++n) {
        const std::string project = files.Read(RecentKey(n)).value_or("");
        if (!project.empty() &&
            std::ranges::find(state.RecentProjects, project) == state.RecentProjects.end()) {
            state.RecentProjects.push_back(project);
        }
    }
    for (size_t kind = 0; kind < FileKindCount; ++kind) {
        state.Folders[kind] = files.Read(FolderKeys[kind]).value_or("");
    }

    const IniFile::Section window = ini.ReadSection(WindowSectionName);
    if (const auto frame = NumbersOf(window.Read(MainWindowKey), 4);
        frame && (*frame)[2] > 0 && (*frame)[3] > 0) {
        state.MainWindow = ScreenRect{(*frame)[0], (*frame)[1], (*frame)[2], (*frame)[3]};
    }
    if (const auto frame = NumbersOf(window.Read(MainWindowFrameKey), 4);
        frame && std::ranges::all_of(*frame, [](int32_t width) { return width >= 0; })) {
        state.MainWindowFrame = FrameWidths{(*frame)[0], (*frame)[1], (*frame)[2], (*frame)[3]};
    }
    state.Maximized = ParseWholeNumber(window.Read(MaximizedKey).value_or("0")).value_or(0) != 0;
    for (size_t panel = 0; panel < PanelCount; ++panel) {
        if (const auto place = NumbersOf(window.Read(PanelKeys[panel]), 2)) {
            state.PanelPlaces[panel] = ScreenPoint{(*place)[0], (*place)[1]};
        }
    }
    return state;
}

void SaveSessionState(const std::filesystem::path& file, const SessionState& state) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        return;
    }
    IniFile ini = IniFile::Load(file);
    // Whatever the state does not hold leaves the file, so a project dropped from the list does
    // not come back from the key it stood under.
    std::vector<IniFile::KeyValue> files;
    std::vector<std::string> kept;
    for (const std::string& project : state.RecentProjects) {
        if (Storable(project) && kept.size() < MaxRecentProjects) {
            kept.push_back(project);
        }
    }
    for (size_t n = 0; n < MaxRecentProjects; ++n) {
        files.emplace_back(RecentKey(n + 1), n < kept.size() ? kept[n] : std::string());
    }
    for (size_t kind = 0; kind < FileKindCount; ++kind) {
        files.emplace_back(FolderKeys[kind],
                           Storable(state.Folders[kind]) ? state.Folders[kind] : std::string());
    }
    WriteOrRemove(ini, FilesSectionName, files);

    std::vector<IniFile::KeyValue> window;
    const auto& frame = state.MainWindow;
    window.emplace_back(MainWindowKey,
                        frame ? NumbersText({frame->Left, frame->Top, frame->Width, frame->Height})
                              : std::string());
    const auto& edge = state.MainWindowFrame;
    window.emplace_back(MainWindowFrameKey,
                        edge ? NumbersText({edge->Left, edge->Top, edge->Right, edge->Bottom})
                             : std::string());
    window.emplace_back(MaximizedKey, state.Maximized ? "1" : "");
    for (size_t panel = 0; panel < PanelCount; ++panel) {
        const auto& place = state.PanelPlaces[panel];
        window.emplace_back(PanelKeys[panel],
                            place ? NumbersText({place->X, place->Y}) : std::string());
    }
    WriteOrRemove(ini, WindowSectionName, window);
    ini.Save(file);
}

void RememberProject(std::vector<std::string>& recent, const std::string& project) {
    std::erase(recent, project);
    recent.insert(recent.begin(), project);
    if (recent.size() > MaxRecentProjects) {
        recent.resize(MaxRecentProjects);
    }
}

} // namespace brastelin
