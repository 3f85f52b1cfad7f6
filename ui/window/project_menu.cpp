// The project file: saving the painting with its parameters and reading it back.
#include "persistence/file_names.h"
#include "persistence/painting_redraw.h"
#include "persistence/project_data.h"
#include "persistence/project_reader.h"
#include "persistence/project_writer.h"
#include "ui/support/file_paths.h"
#include "ui/window/main_window.h"

#include <QDir>
#include <QFileDialog>

namespace brastelin {

namespace {

const QString ProjectFilter = QStringLiteral("Project files (*.xml)");

} // namespace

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

void TForm1::WriteProject() {
    WriteProjectFile(CurrentFileAs(".xml"), ProjectDataOf(*painting_, CurrentSettings()));
}

void TForm1::ReadProject() {
    // The whole file is read and checked first, so a bad one changes nothing.
    const ProjectData project = ReadProjectFile(CurrentFileAs(".xml"));
    PaintSettings settings = CurrentSettings();
    ApplyProject(project, *painting_, settings);

    // The controls take the project's values without painting anything or resizing the
    // painting: it keeps the size it was saved at.
    RefreshAllowed = false;
    SizeUpdating = true;
    PaintWidth = painting_->PaintWidth;
    PaintHeight = painting_->PaintHeight;
    ShowParameters(settings);
    ShowSwatches(SwatchesOf(painting_->Palette));
    SetSizeLabels();
    ShowPaintType();
    SetShapeColours();
    SizeUpdating = false;
    BarChange();
    ColourSpinChange();
    RefreshAllowed = true;

    RedrawPainting(*painting_, CurrentSettings());
    ShowPainting();
}

} // namespace brastelin
