#include "persistence/ini_file.h"
#include "persistence/settings_values.h"

#include <cstdlib>

using namespace brastelin;

namespace {

std::string Stored(const SettingsValues& values) {
    IniFile file;
    WriteSettingsValues(file, "Settings", values);
    return file.Text();
}

} // namespace

// Any input reads as settings; a file's text reads back as itself, and values written into it,
// whatever else it holds, read back as they were written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IniFile file = IniFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (IniFile::Parse(file.Text()).Text() != file.Text()) {
        std::abort();
    }
    const SettingsLoad load = ReadSettingsValues(file, "Settings");
    ReadSettingsValues(file, "Defaults");
    WriteSettingsValues(file, "Settings", load.Values);
    const SettingsLoad again = ReadSettingsValues(IniFile::Parse(file.Text()), "Settings");
    if (!again.Error.empty() || Stored(again.Values) != Stored(load.Values)) {
        std::abort();
    }
    return 0;
}
