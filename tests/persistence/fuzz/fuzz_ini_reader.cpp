#include "persistence/ini_file.h"
#include "persistence/settings_values.h"

#include <cstdlib>

using namespace brastelin;

// Any input reads as settings; a file's text reads back as itself, and values written into it,
// whatever else it holds, read back as they were written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > IniFile::MaxFileBytes) {
        return 0; // the reader refuses such a file before it parses anything
    }
    IniFile file = IniFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string text = file.Text();
    if (IniFile::Parse(text).Text() != text) {
        std::abort();
    }
    const SettingsLoad load = ReadSettingsValues(file, "Settings");
    ReadSettingsValues(file, "Defaults");
    WriteSettingsValues(file, "Settings", load.Values);
    const SettingsLoad again = ReadSettingsValues(IniFile::Parse(file.Text()), "Settings");
    if (!again.Error.empty() || again.Values != load.Values) {
        std::abort();
    }
    return 0;
}
