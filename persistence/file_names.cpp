/*
 * Replaces or appends a path's last extension with std::filesystem::path::replace_extension.
 */
#include "persistence/file_names.h"

namespace brastelin {

std::filesystem::path WithExtension(std::filesystem::path file, std::string_view extension) {
    file.replace_extension(extension);
    return file;
}

} // namespace brastelin
