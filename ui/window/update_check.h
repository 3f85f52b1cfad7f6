#pragma once

#include "ui/support/shell_folders.h"
#include "update/update_client.h"

#include <QString>
#include <functional>

namespace brastelin {

// How the update check connects, and what shows a verified download (nothing downloaded is
// ever run). Tests replace both, to work against a local server without leaving the program.
struct WebUpdateSetup {
    UpdateConnection Connection;
    std::function<void(const QString& file)> ShowDownloadedFile = ShowInFileManager;
};

} // namespace brastelin
