#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brastelin {

// What the program remembers of its use from one run to the next, beside the settings: the
// projects last read or saved, the folder last used for each kind of file, and where its
// windows stood. Kept in the settings file, sections [Files] and [Window], whatever
// " Save settings at exit" says: they are the user's places, not painting parameters.

inline constexpr std::string_view FilesSectionName = "Files";
inline constexpr std::string_view WindowSectionName = "Window";
inline constexpr size_t MaxRecentProjects = 8;

// The kinds of file the file dialogs ask for, each starting in its own folder.
enum class FileKind { Project, Picture, Export, Download };
inline constexpr size_t FileKindCount = 4;

// The panels of the panel window, numbered as the window numbers them.
inline constexpr size_t PanelCount = 5;

struct ScreenPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// A window's frame on the desktop: its top left corner and its size.
struct ScreenRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The widths of a window's frame: its borders and title bar.
struct FrameWidths {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const FrameWidths&) const = default;
};

struct SessionState {
    std::vector<std::string> RecentProjects;        // newest first, at most MaxRecentProjects
    std::array<std::string, FileKindCount> Folders; // by FileKind; empty when never used
    std::optional<ScreenRect> MainWindow;
    // As the window manager drew it last, which a window is placed by before it has its own.
    std::optional<FrameWidths> MainWindowFrame;
    bool Maximized = false;
    std::array<std::optional<ScreenPoint>, PanelCount> PanelPlaces;

    bool operator==(const SessionState&) const = default;

    std::string& Folder(FileKind kind) { return Folders[static_cast<size_t>(kind)]; }
    const std::string& Folder(FileKind kind) const { return Folders[static_cast<size_t>(kind)]; }
};

// Reads what the file remembers. Never throws: a missing or unreadable file, or a value that
// cannot be read, only means nothing is remembered of it.
SessionState LoadSessionState(const std::filesystem::path& file);

// Writes the two sections into the settings file, keeping everything else in it. A missing file
// is left missing: on its own, the state would make a file without settings. A name that cannot
// stand on one line is not kept. Throws FileError naming the file.
void SaveSessionState(const std::filesystem::path& file, const SessionState& state);

// Puts the project first in the list, dropping an earlier mention of it and whatever falls
// beyond MaxRecentProjects.
void RememberProject(std::vector<std::string>& recent, const std::string& project);

} // namespace brastelin
