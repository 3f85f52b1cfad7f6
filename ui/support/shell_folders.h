#pragma once

#include <QString>

namespace brastelin {

// The folders where the program keeps its files, by the desktop's conventions, each in native
// form with a trailing separator, or empty (the current folder) when the platform has none.

// The user's own documents folder.
QString PersonalDocumentsFolder();

// The program's folder in the user's configuration folder, for the settings file.
QString UserSettingsFolder();

// A "Brastelin" folder in the user's documents folder, for projects.
QString UserProjectsFolder();

// The user's pictures folder.
QString UserPicturesFolder();

// Shows the folder that holds the file in the desktop's file manager.
void ShowInFileManager(const QString& file);

} // namespace brastelin
