#pragma once

#include "persistence/brick_choices.h"
#include "persistence/settings_values.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace brastelin {

inline constexpr std::string_view SettingsFileName = "Brastelin.ini";

// A problem found in a settings file, as its message names it.
std::string SettingsFileProblem(const std::filesystem::path& file, const std::string& problem);

// Reads one section of the settings file. Never throws, so a bad file cannot keep the program
// from starting: a missing file, or one of blank lines, gives the fallbacks; a file that cannot
// be read, or has neither [Settings] nor [Defaults], gives the initial values and an Error; a bad
// colour text gives the values read so far, fallbacks for the rest, and an Error. Error names the
// file. Keys that took their fallbacks in a file that holds settings are named in Notice, with
// the file. Never waits on a file that is not a regular one, such as a named pipe.
SettingsLoad LoadSettingsFile(const std::filesystem::path& file, std::string_view section);

// Writes every key to [Settings], keeping everything else in the file, and creates the folder
// when it is missing. Throws FileError naming the file; the previous file is then unchanged.
void SaveSettingsFile(const std::filesystem::path& file, const SettingsValues& values);

// The brick colours chosen for the swatches, from [Settings]; none when the file is missing or
// cannot be read (the start-up load reports such a file).
BrickChoices LoadBrickChoices(const std::filesystem::path& file);

// Writes the brick colour choices to [Settings] as soon as they are made, keeping everything
// else in the file, and creates the folder when it is missing. Throws FileError naming the file.
void SaveBrickChoices(const std::filesystem::path& file, const BrickChoices& choices);

// The address of the update information page that [Settings] gives under "Update page", for
// whoever publishes updates elsewhere; empty when the file gives none or cannot be read. The
// program never writes the key, and a save keeps it.
std::string ReadUpdatePageSetting(const std::filesystem::path& file);

// The interface language that [Settings] gives under "Language", a code such as "de"; empty for
// the system's languages, and when the file gives none or cannot be read.
std::string ReadLanguageSetting(const std::filesystem::path& file);

// Writes the interface language to [Settings] as soon as it is chosen, keeping everything else in
// the file, and creates the folder when it is missing. Throws FileError naming the file.
void SaveLanguageSetting(const std::filesystem::path& file, std::string_view language);

// Records that the settings are not to be saved at exit: only "Autosave" in [Settings] changes,
// and only when the file holds it on, so everything else stays as last saved. Throws FileError.
void SaveAutosaveOff(const std::filesystem::path& file);

// On a fresh install, writes a settings file whose [Settings] and [Defaults] hold the initial
// values, so the first paintings have their true colours; [Settings] with " Start with default
// settings" off, so the next start brings back what the user left. Does nothing when the file
// exists.
// Returns whether it wrote the file; throws FileError.
bool CreateInitialSettingsFile(const std::filesystem::path& file);

} // namespace brastelin
