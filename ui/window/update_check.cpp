// The update check and download: the menu item opens the web-update window, the update client
// reads the page and fetches the file, and its events fill the window.
#include "ui/window/update_check.h"

#include "persistence/settings_file.h"
#include "ui/dialogs/update_window.h"
#include "ui/support/file_paths.h"
#include "ui/support/product.h"
#include "ui/window/main_window.h"
#include "update/download_name.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <climits>

namespace brastelin {

namespace {

// The first status line after a check or a download that went wrong.
QString UpdateFailureText(UpdateError error) {
    switch (error) {
    case UpdateError::NoConnection:
        return QObject::tr("No connection to the update server.");
    case UpdateError::NotSecure:
        return QObject::tr("Refused: the address is not secure.");
    case UpdateError::TooManyRedirections:
        return QObject::tr("Refused: too many redirections.");
    case UpdateError::BadPage:
        return QObject::tr("The update page is not valid.");
    case UpdateError::MissingVersion:
        return QObject::tr("The update page gives no version.");
    case UpdateError::OtherProduct:
        return QObject::tr("The update page offers another product.");
    case UpdateError::NotNewer:
        return QObject::tr("No newer version to download.");
    case UpdateError::TimedOut:
        return QObject::tr("The server stopped answering.");
    case UpdateError::TooSlow:
        return QObject::tr("The download is too slow.");
    case UpdateError::TooLarge:
        return QObject::tr("Download refused: file too large.");
    case UpdateError::SignatureRefused:
        return QObject::tr("Download refused: bad signature.");
    case UpdateError::CannotWrite:
        return QObject::tr("The download could not be saved.");
    }
    return {};
}

} // namespace

QUrl TForm1::UpdatePageUrl() const {
    const std::string page = ReadUpdatePageSetting(SettingsFile());
    return QUrl(page.empty() ? QString::fromLatin1(DefaultUpdatePage)
                             : QString::fromStdString(page));
}

void TForm1::ShowWebUpdate() {
    // One check at a time: the previous window goes, with whatever its client was doing.
    delete mxWebUpdate;
    if (UpdateForm) {
        UpdateForm->close();
    }
    UpdateForm = CreateUpdateWindow(tr(" Brastelin web-update "), LanguageTexts);
    connect(this, &QObject::destroyed, UpdateForm, &QObject::deleteLater);
    UpdateForm->SetDownloadHandler([this] { return StartDownload(); });
    UpdateForm->SetUpdateStatus({}, LanguageTexts[LanguageText::CheckingForUpdate] +
                                        QStringLiteral("..."));

    mxWebUpdate = new UpdateClient(UpdatePageUrl(), QString::fromLatin1(ProductVersion),
                                   WebUpdate.Connection, UpdateForm);
    connect(mxWebUpdate, &UpdateClient::AfterGetInfo, this, &TForm1::AfterGetInfo);
    connect(mxWebUpdate, &UpdateClient::UpdateAvailable, this, &TForm1::UpdateAvailable);
    connect(mxWebUpdate, &UpdateClient::BeforeDownload, this, &TForm1::BeforeDownload);
    connect(mxWebUpdate, &UpdateClient::Download, this, &TForm1::Download);
    connect(mxWebUpdate, &UpdateClient::AfterDownload, this, &TForm1::AfterDownload);
    connect(mxWebUpdate, &UpdateClient::Failed, this, &TForm1::UpdateFailed);
    mxWebUpdate->CheckForUpdate();
}

// Starts the download into the file the user chooses; false when they cancel. The download
// goes on in the background, and its events report how it ends.
bool TForm1::StartDownload() {
    const std::optional<QString> file = SaveUpdateDialog();
    if (!file || !mxWebUpdate) {
        return false;
    }
    UpdateForm->DownloadButton()->setEnabled(false);
    mxWebUpdate->DownloadTo(*file);
    return true;
}

std::optional<QString> TForm1::SaveUpdateDialog() {
    auto dialog = MakeSaveDialog(UpdateForm, "SaveUpdateDialog", DownloadFolder,
                                 tr("Zipped files (*.zip)"), QStringLiteral("zip"));
    dialog->selectFile(ProposedDownloadName(mxWebUpdate->Info().ClientFileName));
    const std::optional<QString> file = RunFileDialog(*dialog);
    if (file) {
        DownloadFolder = FolderOf(*file);
    }
    return file;
}

void TForm1::AfterGetInfo() {
    const UpdatePage& page = mxWebUpdate->Info();
    UpdateForm->Gauge()->setValue(0);
    UpdateForm->SetUpdateStatus(LanguageTexts[LanguageText::UpToDate],
                                LanguageTexts[LanguageText::NoNeedToDownload]);
    UpdateForm->DownloadButton()->setEnabled(false);
    // The file name as the save dialog will propose it.
    const QString file =
        page.ClientFileName.isEmpty() ? QString() : ProposedDownloadName(page.ClientFileName);
    UpdateForm->SetUpdateInfo(page.ProductName, file, mxWebUpdate->RunningVersion(), page.Version);
}

void TForm1::UpdateAvailable(const QString& /*actualVersion*/, const QString& /*newVersion*/) {
    UpdateForm->SetUpdateStatus(LanguageTexts[LanguageText::NewerVersionAvailable],
                                LanguageTexts[LanguageText::RecommendDownload]);
    // A download reads the page again; its button stays off until that download ends.
    UpdateForm->DownloadButton()->setEnabled(!mxWebUpdate->Downloading());
}

void TForm1::BeforeDownload(const QString& fileName) {
    UpdateForm->SetUpdateStatus(
        {}, QStringLiteral("%1: %2").arg(LanguageTexts[LanguageText::DownloadingFile],
                                         QFileInfo(fileName).fileName()));
}

void TForm1::Download(qint64 total, qint64 downloaded) {
    // An unknown size (negative) or an empty file shows the gauge as busy.
    QProgressBar* gauge = UpdateForm->Gauge();
    gauge->setMaximum(static_cast<int>(std::clamp<qint64>(total, 0, INT_MAX)));
    gauge->setValue(static_cast<int>(std::clamp<qint64>(downloaded, 0, gauge->maximum())));
}

// The file is verified and in place: show it, and end so that the user can install it.
void TForm1::AfterDownload(const QString& fileName) {
    UpdateForm->SetUpdateStatus(LanguageTexts[LanguageText::DownloadCompleted], {});
    UpdateForm->Gauge()->setValue(0);
    WebUpdate.ShowDownloadedFile(fileName);
    ExitApplication();
}

void TForm1::UpdateFailed(UpdateError error, const QString& detail) {
    UpdateForm->Gauge()->setValue(0);
    UpdateForm->SetUpdateStatus(UpdateFailureText(error), detail);
    UpdateForm->DownloadButton()->setEnabled(false);
}

} // namespace brastelin
