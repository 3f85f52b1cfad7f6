#pragma once

#include <filesystem>

namespace brastelin {

// Creates a folder and its missing parents; an existing folder is fine. Throws FileError naming
// the folder when it cannot be made.
void EnsureFolder(const std::filesystem::path& folder);

} // namespace brastelin
