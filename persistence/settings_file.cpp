#include "persistence/settings_file.h"

#include "persistence/folders.h"
#include "persistence/ini_file.h"

#include <exception>

namespace brastelin {

std::string SettingsFileProblem(const std::filesystem::path& file, const std::string& problem) {
    return "Settings file \"" + file.string() + "\": " + problem;
}

SettingsLoad LoadSettingsFile(const std::filesystem::path& file, std::string_view section) {
    IniFile ini;
    try {
        ini = IniFile::Load(file);
    } catch (const std::exception& error) {
        return SettingsLoad{FallbackSettingsValues(), error.what()};
    }
    SettingsLoad load = ReadSettingsValues(ini, section);
    if (!load.Error.empty()) {
        load.Error = SettingsFileProblem(file, load.Error);
    }
    return load;
}

void SaveSettingsFile(const std::filesystem::path& file, const SettingsValues& values) {
    EnsureFolder(file.parent_path());
    IniFile ini = IniFile::Load(file);
    WriteSettingsValues(ini, SettingsSectionName, values);
    ini.Save(file);
}

std::string ReadUpdatePageSetting(const std::filesystem::path& file) {
    try {
        return IniFile::Load(file).Read(SettingsSectionName, "Update page").value_or("");
    } catch (const std::exception&) {
        return {}; // the start-up load reports a file that cannot be read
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
    WriteSettingsValues(ini, SettingsSectionName, InitialSettingsValues());
    WriteSettingsValues(ini, DefaultsSectionName, InitialSettingsValues());
    ini.Save(file);
    return true;
}

} // namespace brastelin
