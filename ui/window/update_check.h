#pragma once

#include "update/update_client.h"

#include <QString>
#include <functional>

namespace brastelin {

// Shows a verified download: the folder that holds it, in the system's file manager. Nothing
// downloaded is ever run.
void ShowInFileManager(const QString& file);

// How the update check connects, and what shows a verified download. Tests replace both, to
// work against a local server without leaving the program.
struct WebUpdateSetup {
    UpdateConnection Connection;
    std::function<void(const QString& file)> ShowDownloadedFile = ShowInFileManager;
};

// The first status line after a check or a download that went wrong.
QString UpdateFailureText(UpdateError error);

} // namespace brastelin
