#pragma once

#include <QString>
#include <filesystem>

namespace brastelin {

// A file name from the window as a path for the file code, in the platform's own encoding.
inline std::filesystem::path PathOf(const QString& name) {
    return std::filesystem::path(name.toStdU16String());
}

} // namespace brastelin
