#include "ui/support/shell_folders.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace brastelin {

namespace {

QString WithSeparator(const QString& folder) {
    return folder.isEmpty() ? folder : QDir::toNativeSeparators(folder) + QDir::separator();
}

QString Standard(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location);
}

} // namespace

QString PersonalDocumentsFolder() {
    return WithSeparator(Standard(QStandardPaths::DocumentsLocation));
}

QString UserSettingsFolder() {
    // The application's name, fixed at "Brastelin", names the folder.
    return WithSeparator(Standard(QStandardPaths::AppConfigLocation));
}

QString UserProjectsFolder() {
    const QString documents = Standard(QStandardPaths::DocumentsLocation);
    return WithSeparator(documents.isEmpty() ? documents : documents + "/Brastelin");
}

QString UserPicturesFolder() {
    return WithSeparator(Standard(QStandardPaths::PicturesLocation));
}

void ShowInFileManager(const QString& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

} // namespace brastelin
