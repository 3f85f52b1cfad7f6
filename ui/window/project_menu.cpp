// The Project menu: the painting saved with its parameters as a project file and read back,
// and the parameters of the settings file's defaults section.
#include "engine/painting_redraw.h"
#include "persistence/errors.h"
#include "persistence/file_names.h"
#include "persistence/project_data.h"
#include "persistence/project_reader.h"
#include "persistence/project_writer.h"
#include "persistence/settings_values.h"
#include "ui/support/file_paths.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenuBar>

namespace brastelin {

namespace {

const QString ProjectFilter = QStringLiteral("Project files (*.xml)");

} // namespace

void TForm1::BuildProjectMenu() {
    QMenu* project = menuBar()->addMenu(tr("&Project"));
    Save2 = AddMenuItem(project, "Save2", "&Save…", this, &TForm1::SaveProject,
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Read2 = AddMenuItem(project, "Read2", "&Read…", this, &TForm1::OpenProject,
                        QKeySequence(Qt::CTRL | Qt::Key_O));
    Default1 = AddMenuItem(project, "Default1", "&Default", this, &TForm1::SetDefaults);
}

void TForm1::SaveProject() {
    if (!PaintingExists()) {
        SayNothingToSave();
        return;
    }
    // The dialog opens in the projects folder, which a fresh install does not have yet.
    QDir().mkpath(ProjectsFolder);
    const auto SaveDlg = MakeSaveDialog(this, "SaveDlg", ProjectsFolder, ProjectFilter, "xml");
    if (const auto file = RunFileDialog(*SaveDlg)) {
        CurrentFile = *file;
        ProjectsFolder = FolderOf(*file);
        WriteProject();
        EditsUnsaved = false;
        SayDone(tr("Project saved as %1"), CurrentFileAs(".xml"));
    }
}

void TForm1::OpenProject() {
    QDir().mkpath(ProjectsFolder);
    const auto OpenDlg = MakeOpenDialog(this, "OpenDlg", ProjectsFolder, ProjectFilter);
    if (const auto file = RunFileDialog(*OpenDlg)) {
        CurrentFile = *file;
        ProjectsFolder = FolderOf(*file);
        ReadProject();
        SayDone(tr("Project read from %1"), CurrentFileAs(".xml"));
    }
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
