#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <filesystem>

namespace brastelin {

// A file name from the window as a path for the file code, in the platform's own encoding.
inline std::filesystem::path PathOf(const QString& name) {
    return std::filesystem::path(name.toStdU16String());
}

// A path from the file code as the window shows it: native separators.
inline QString TextOf(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

// The folder of a chosen file, in the form of the program's folder strings: native, with a
// trailing separator.
inline QString FolderOf(const QString& file) {
    return QDir::toNativeSeparators(QFileInfo(file).absolutePath()) + QDir::separator();
}

} // namespace brastelin
