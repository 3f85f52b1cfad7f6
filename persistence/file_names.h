#pragma once

#include <filesystem>
#include <string_view>

namespace brastelin {

// The name with its last extension replaced, or the extension appended when it has none:
// drawing.txt -> drawing.xml, study.png -> study.bmp, a.b.c -> a.b.xml.
std::filesystem::path WithExtension(std::filesystem::path file, std::string_view extension);

} // namespace brastelin
