#include "ui/shell_folders.h"

#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <shlobj.h>
#include <windows.h>
#endif

namespace brastelin {

namespace {

#ifdef Q_OS_WIN
QString ShellFolder(int csidl) {
    wchar_t path[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) {
        return {};
    }
    return QString::fromWCharArray(path);
}
#else
QString StandardFolder(QStandardPaths::StandardLocation location) {
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(location));
}
#endif

} // namespace

QString PersonalDocumentsFolder() {
#ifdef Q_OS_WIN
    return ShellFolder(CSIDL_PERSONAL);
#else
    return StandardFolder(QStandardPaths::DocumentsLocation);
#endif
}

QString SharedDocumentsFolder() {
#ifdef Q_OS_WIN
    return ShellFolder(CSIDL_COMMON_DOCUMENTS);
#else
    return StandardFolder(QStandardPaths::GenericDataLocation);
#endif
}

} // namespace brastelin
