#include "persistence/settings_file.h"

#include "persistence/folders.h"
#include "persistence/ini_file.h"
#include "persistence/safe_file.h"
#include "persistence/session_state.h"

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace brastelin {

std::string SettingsFileProblem(const std::filesystem::path& file, const std::string& problem) {
    return "Settings file \"" + file.string() + "\": " + problem;
}

namespace {

constexpr std::string_view LanguageKey = "Language";

// A file the program cannot use at all gives what a fresh install starts from: the fallbacks
// would paint every area magenta.
SettingsLoad Unusable(const std::string& problem) {
    return SettingsLoad{InitialSettingsValues(),
                        problem + "; the program's initial settings are used instead",
                        {},
                        {}};
}

std::string FallbackNotice(const std::filesystem::path& file, const IniFile& ini,
                           std::string_view section, const std::vector<std::string>& keys) {
    const std::string name = "[" + std::string(section) + "]";
    if (!ini.HasSection(section)) {
        return SettingsFileProblem(file, "it has no " + name +
                                             " section; every key takes its fallback value");
    }
    std::string list;
    for (const std::string& key : keys) {
        list += (list.empty() ? "" : ", ") + key;
    }
    return SettingsFileProblem(file, name + " gives no usable value for " + list +
                                         "; fallback values are used");
}

bool HoldsSettings(const IniFile& ini) {
    return ini.HasSection(SettingsSectionName) || ini.HasSection(DefaultsSectionName);
}

// A file of blank lines holds no keys, as a missing one, and so does one of nothing but what the
// program remembers of its use; otherwise it must have a section the program reads.
bool IsUsable(const IniFile& ini) {
    return HoldsSettings(ini) || ini.HasSection(FilesSectionName) ||
           ini.HasSection(WindowSectionName) || ini.IsBlank();
}

} // namespace

SettingsLoad LoadSettingsFile(const std::filesystem::path& file, std::string_view section) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadWholeFileIfPresent(file, IniFile::MaxFileBytes);
    } catch (const std::exception& error) {
        return Unusable(error.what());
    }
    const IniFile ini = bytes ? IniFile::Parse(*bytes) : IniFile{};
    if (!IsUsable(ini)) {
        return Unusable(SettingsFileProblem(
            file, "it has neither a [" + std::string(SettingsSectionName) + "] nor a [" +
                      std::string(DefaultsSectionName) + "] section"));
    }
    SettingsLoad load = ReadSettingsValues(ini, section);
    if (!load.Error.empty()) {
        load.Error = SettingsFileProblem(file, load.Error);
    }
    // A missing or empty file is a fresh start; in a file that holds settings, a fallback means
    // a key lost to a typing error, which would otherwise only show as a magenta swatch.
    if (bytes && HoldsSettings(ini) && !load.FallbackKeys.empty()) {
        load.Notice = FallbackNotice(file, ini, section, load.FallbackKeys);
    }
    return load;
}

void SaveSettingsFile(const std::filesystem::path& file, const SettingsValues& values) {
    EnsureFolder(file.parent_path());
    IniFile ini = IniFile::Load(file);
    WriteSettingsValues(ini, SettingsSectionName, values);
    ini.Save(file);
}

BrickChoices LoadBrickChoices(const std::filesystem::path& file) {
    try {
        return ReadBrickChoices(IniFile::Load(file), SettingsSectionName);
    } catch (const std::exception&) {
        return {};
    }
}

void SaveBrickChoices(const std::filesystem::path& file, const BrickChoices& choices) {
    EnsureFolder(file.parent_path());
    IniFile ini = IniFile::Load(file);
    WriteBrickChoices(ini, SettingsSectionName, choices);
    ini.Save(file);
}

std::string ReadUpdatePageSetting(const std::filesystem::path& file) {
    try {
        return IniFile::Load(file).Read(SettingsSectionName, "Update page").value_or("");
    } catch (const std::exception&) {
        return {}; // the start-up load reports a file that cannot be read
    }
}

std::string ReadLanguageSetting(const std::filesystem::path& file) {
    try {
        return IniFile::Load(file).Read(SettingsSectionName, LanguageKey).value_or("");
    } catch (const std::exception&) {
        return {};
    }
}

void SaveLanguageSetting(const std::filesystem::path& file, std::string_view language) {
    EnsureFolder(file.parent_path());
    IniFile ini = IniFile::Load(file);
    ini.Write(SettingsSectionName, LanguageKey, language);
    ini.Save(file);
}

void SaveAutosaveOff(const std::filesystem::path& file) {
    const auto bytes = ReadWholeFileIfPresent(file, IniFile::MaxFileBytes);
    if (!bytes) {
        return;
    }
    IniFile ini = IniFile::Parse(*bytes);
    if (ReadSettingsValues(ini, SettingsSectionName).Values.Paint.CBSaveExit) {
        WriteAutosave(ini, SettingsSectionName, false);
        ini.Save(file);
    }
}

bool CreateInitialSettingsFile(const std::filesystem::path& file) {
    std::error_code error;
    // A file that cannot even be looked at is no fresh install; its load reports the problem.
    if (std::filesystem::exists(file, error) || error) {
        return false;
    }
    EnsureFolder(file.parent_path());
    IniFile ini;
    // The user's own settings come back at the next start; whoever ticks the box gets the
    // defaults instead, and the defaults keep it ticked.
    SettingsValues settings = InitialSettingsValues();
    settings.Paint.CBDefaults = false;
    WriteSettingsValues(ini, SettingsSectionName, settings);
    WriteSettingsValues(ini, DefaultsSectionName, InitialSettingsValues());
    ini.Save(file);
    return true;
}

} // namespace brastelin
