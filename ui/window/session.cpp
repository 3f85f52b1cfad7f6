// What the window remembers of its use from one run to the next, in the settings file beside the
// settings: the projects last read or saved, the folder last used for each kind of file, and
// where the main window and each panel stood. Read at start, written at exit.
#include "persistence/session_state.h"
#include "ui/support/shell_folders.h"
#include "ui/window/main_window.h"

#include <QFileInfo>

namespace brastelin {

namespace {

// A folder remembered from an earlier run, while it is still there; otherwise the program's own.
QString FolderOrDefault(const std::string& remembered, const QString& fallback) {
    const QString folder = QString::fromStdString(remembered);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

// A folder is remembered once the user has gone elsewhere than the program's own: should the
// desktop's folders move, the program's follow.
std::string Remembered(const QString& folder, const QString& programs) {
    return folder == programs ? std::string() : folder.toStdString();
}

} // namespace

void TForm1::RestoreSession() {
    const SessionState state = LoadSessionState(SettingsFile());
    RecentProjects = state.RecentProjects;
    ShowRecentProjects();
    ProjectsFolder = FolderOrDefault(state.Folder(FileKind::Project), ProjectsFolder);
    PictureFolder = FolderOrDefault(state.Folder(FileKind::Picture), PictureFolder);
    ExportFolder = FolderOrDefault(state.Folder(FileKind::Export), PictureFolder);
    DownloadFolder = FolderOrDefault(state.Folder(FileKind::Download), PersonalFolder);
    for (size_t panel = 0; panel < PanelCount; ++panel) {
        if (const auto& place = state.PanelPlaces[panel]) {
            PanelPlaces[panel] = QPoint(place->X, place->Y);
        }
    }
    RememberFrame(state.MainWindowFrame);
    std::optional<QRect> window;
    if (const auto& frame = state.MainWindow) {
        window = QRect(frame->Left, frame->Top, frame->Width, frame->Height);
    }
    PlaceMainWindow(window, state.Maximized);
}

void TForm1::SaveSession() {
    SessionState state;
    state.RecentProjects = RecentProjects;
    state.Folder(FileKind::Project) = Remembered(ProjectsFolder, UserProjectsFolder());
    state.Folder(FileKind::Picture) = Remembered(PictureFolder, UserPicturesFolder());
    state.Folder(FileKind::Export) = Remembered(ExportFolder, UserPicturesFolder());
    state.Folder(FileKind::Download) = Remembered(DownloadFolder, PersonalDocumentsFolder());
    const QRect window = MainWindowPlace();
    state.MainWindow = ScreenRect{window.left(), window.top(), window.width(), window.height()};
    state.MainWindowFrame = FrameToRemember();
    state.Maximized = isMaximized();
    for (size_t panel = 0; panel < PanelCount; ++panel) {
        if (const auto& place = PanelPlaces[panel]) {
            state.PanelPlaces[panel] = ScreenPoint{place->x(), place->y()};
        }
    }
    SaveSessionState(SettingsFile(), state);
}

} // namespace brastelin
