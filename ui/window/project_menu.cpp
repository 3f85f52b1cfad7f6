// The Project menu: the painting saved with its parameters as a project file and read back,
// the projects last read or saved, and the parameters of the settings file's defaults section.
// A project named on the command line or dropped on the window is read as Project > Read reads.
#include "engine/painting_redraw.h"
#include "persistence/errors.h"
#include "persistence/file_names.h"
#include "persistence/project_data.h"
#include "persistence/project_reader.h"
#include "persistence/project_writer.h"
#include "persistence/session_state.h"
#include "persistence/settings_values.h"
#include "ui/support/file_paths.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace brastelin {

namespace {

// The one local project file dropped, or empty when the drop holds anything else.
QString DroppedProject(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return {};
    }
    const QString file = urls.front().toLocalFile();
    return file.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) ? file : QString();
}

} // namespace

void TForm1::BuildProjectMenu() {
    QMenu* project = menuBar()->addMenu(tr("&Project"));
    Save2 = AddMenuItem(project, "Save2", tr("&Save…"), this, &TForm1::SaveProject,
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Read2 = AddMenuItem(project, "Read2", tr("&Read…"), this, &TForm1::OpenProject,
                        QKeySequence(Qt::CTRL | Qt::Key_O));
    Default1 = AddMenuItem(project, "Default1", tr("&Default"), this, &TForm1::SetDefaults);
    project->addSeparator();
    Recent1 = Named(project->addMenu(tr("Recent &projects")), "Recent1");
    Recent1->menuAction()->setObjectName(QStringLiteral("RecentProjects1"));
}

void TForm1::SaveProject() {
    if (!PaintingExists()) {
        SayNothingToSave();
        return;
    }
    // The dialog opens in the projects folder, which a fresh install does not have yet.
    QDir().mkpath(ProjectsFolder);
    const auto SaveDlg =
        MakeSaveDialog(this, "SaveDlg", ProjectsFolder, tr("Project files (*.xml)"), "xml");
    SaveDlg->selectFile(PaintingName + QStringLiteral(".xml"));
    if (const auto file = RunFileDialog(*SaveDlg)) {
        CurrentFile = *file;
        WriteProject();
        ProjectsFolder = FolderOf(*file);
        NamePainting();
        RememberRecentProject();
        EditsUnsaved = false;
        SayDone(tr("Project saved as %1"), CurrentFileAs(".xml"));
    }
}

void TForm1::OpenProject() {
    QDir().mkpath(ProjectsFolder);
    const auto OpenDlg =
        MakeOpenDialog(this, "OpenDlg", ProjectsFolder, tr("Project files (*.xml)"));
    if (const auto file = RunFileDialog(*OpenDlg)) {
        ReadProjectNamed(*file);
    }
}

void TForm1::OpenProjectFile(const QString& file) {
    QTimer::singleShot(0, this, [this, file] { ReadProjectNamed(file); });
}

void TForm1::ReadProjectNamed(const QString& file) {
    CurrentFile = file;
    ReadProject();
    ProjectsFolder = FolderOf(file);
    NamePainting();
    RememberRecentProject();
    SayDone(tr("Project read from %1"), CurrentFileAs(".xml"));
}

// The file read or written, first in the list of Project > Recent projects.
void TForm1::RememberRecentProject() {
    const QString file =
        QDir::toNativeSeparators(QFileInfo(TextOf(CurrentFileAs(".xml"))).absoluteFilePath());
    RememberProject(RecentProjects, file.toStdString());
    ShowRecentProjects();
}

void TForm1::ShowRecentProjects() {
    Recent1->clear();
    int number = 1;
    for (const std::string& project : RecentProjects) {
        const QString file = QString::fromStdString(project);
        // The number is the item's key; an ampersand in the name is no key.
        QAction* item = Recent1->addAction(QStringLiteral("&%1 %2").arg(number).arg(
            QFileInfo(file).fileName().replace('&', QStringLiteral("&&"))));
        item->setToolTip(file);
        item->setStatusTip(file);
        connect(item, &QAction::triggered, this, [this, file] { OpenRecentProject(file); });
        ++number;
    }
    Recent1->setToolTipsVisible(true);
    Recent1->setEnabled(!RecentProjects.empty());
}

void TForm1::OpenRecentProject(const QString& file) {
    if (!QFileInfo(file).isFile()) {
        std::erase(RecentProjects, file.toStdString());
        ShowRecentProjects();
        SayProjectGone(file);
        return;
    }
    ReadProjectNamed(file);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedProject(*event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString file = DroppedProject(*event->mimeData());
    if (file.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // Read once the drop has ended, so the place the file came from is not kept waiting.
    OpenProjectFile(file);
}

std::filesystem::path TForm1::CurrentFileAs(std::string_view extension) const {
    return WithExtension(PathOf(CurrentFile), extension);
}

// Read back, the project shows what the views show, whatever pen the controls were moved to.
void TForm1::WriteProject() {
    WriteProjectFile(CurrentFileAs(".xml"), ProjectDataOf(*painting_, DrawingSettings()));
}

void TForm1::ReadProject() {
    // The whole file is read and checked first, so a bad one changes nothing.
    const ProjectData project = ReadProjectFile(CurrentFileAs(".xml"));
    PaintingState replaced = ShownState();
    PaintSettings settings = CurrentSettings();
    ApplyProject(project, *painting_, settings);
    RedrawPainting(*painting_, settings);
    PaintingReplaced(StepKind::ProjectRead, std::move(replaced), settings);

    // The controls take the project's values without painting anything; the next painting
    // keeps the size this one was saved at.
    SizeUpdating = true;
    PaintWidth = painting_->PaintWidth;
    PaintHeight = painting_->PaintHeight;
    ShowPaintingParameters();
    SizeUpdating = false;
    SetSizeLabels();
}

// The name the user gave the painting on show, which its later saves propose.
void TForm1::NamePainting() {
    PaintingName = QFileInfo(CurrentFile).completeBaseName();
}

void TForm1::SetDefaults() {
    SettingsSection = QString::fromLatin1(DefaultsSectionName);
    RefreshAllowed = false;
    const std::string problem = LoadSettings();
    // Restored even after a bad value, so that no later save writes into [Defaults].
    RefreshAllowed = true;
    SettingsSection = QString::fromLatin1(SettingsSectionName);
    if (!problem.empty()) {
        throw FileFormatError(problem);
    }
    PaintAfterChange();
}

} // namespace brastelin
