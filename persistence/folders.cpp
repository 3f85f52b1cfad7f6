/*
 * Creates folder trees, reporting a failure as a FileError.
 */
#include "persistence/folders.h"

#include "persistence/errors.h"

#include <system_error>

namespace brastelin {

void EnsureFolder(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return; // the current folder
    }
    // The error_code overload of create_directories does not throw, so the message can name the
    // folder.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw FileError("Cannot create the folder \"" + folder.string() + "\": " + error.message());
    }
}

} // namespace brastelin
