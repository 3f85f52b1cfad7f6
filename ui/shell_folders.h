#pragma once

#include <QString>

namespace brastelin {

// The user's own documents folder, without a trailing separator; empty when the platform has
// none.
QString PersonalDocumentsFolder();

// The folder under which the program keeps its settings and projects, without a trailing
// separator: the documents folder shared by all users on Windows, the per-user data location
// elsewhere. Empty when the platform has none.
QString SharedDocumentsFolder();

} // namespace brastelin
