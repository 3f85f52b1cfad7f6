// The File menu: the painting saved as a bitmap as last drawn, edits included; exported as a
// PNG or SVG picture, its parts list, its build sheets, a wanted list of its plates or a model;
// and the way out.
#include "engine/bitmap32.h"
#include "export/build_sheets.h"
#include "export/ldraw_model.h"
#include "export/parts_csv.h"
#include "export/parts_list.h"
#include "export/png_picture.h"
#include "export/svg_picture.h"
#include "export/wanted_list.h"
#include "persistence/bitmap_writer.h"
#include "persistence/file_names.h"
#include "persistence/settings_file.h"
#include "ui/dialogs/export_dialog.h"
#include "ui/support/file_paths.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QProgressDialog>
#include <stdexcept>

namespace brastelin {

namespace {

// Writes the build sheets page by page with a progress dialog the user can cancel; the
// window keeps responding meanwhile. Answers whether they were written whole.
bool WriteSheetsWithProgress(QWidget* parent, const std::filesystem::path& file,
                             const Bitmap32& bitmap, const PartsList& parts) {
    QProgressDialog progress(QObject::tr("Writing build sheets…"), QObject::tr("Cancel"), 0,
                             parts.Layout.PlateCount() + 1, parent);
    progress.setObjectName(QStringLiteral("SheetsProgress"));
    progress.setWindowTitle(QObject::tr("Build sheets"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    return WriteBuildSheets(file, bitmap, parts, [&progress](int done, int) {
        progress.setValue(done);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
}

} // namespace

void TForm1::BuildFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    Save1 = AddMenuItem(file, "Save1", tr("&Save…"), this, &TForm1::SaveBrastelin,
                        QKeySequence(Qt::CTRL | Qt::Key_S));
    Export1 = AddMenuItem(file, "Export1", tr("&Export…"), this, &TForm1::ExportPainting);
    Exit1 = AddMenuItem(file, "Exit1", tr("E&xit"), this, &TForm1::ExitApplication,
                        QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TForm1::SaveBrastelin() {
    // The bitmap exists from the start, but holds a picture only once one was painted.
    if (!PaintingExists()) {
        SayNothingToSave();
        return;
    }
    QDir().mkpath(PictureFolder);
    const auto SavePictDlg =
        MakeSaveDialog(this, "SavePictDlg", PictureFolder, tr("Bitmap files (*.bmp)"), "bmp");
    SavePictDlg->selectFile(PaintingName + QStringLiteral(".bmp"));
    if (const auto file = RunFileDialog(*SavePictDlg)) {
        CurrentFile = *file;
        WriteBitmapFile(CurrentFileAs(".bmp"), painting_->PaintBitmap);
        PictureFolder = FolderOf(*file);
        NamePainting();
        EditsUnsaved = false;
        SayDone(tr("Picture saved as %1"), CurrentFileAs(".bmp"));
    }
}

void TForm1::ExportPainting() {
    const Bitmap32& bitmap = painting_->PaintBitmap;
    // Before the first painting the bitmap has its size but holds no picture.
    if (painting_->AreaCount == 0 || bitmap.Empty()) {
        throw std::runtime_error(
            tr("There is no painting to export yet: create one first.").toStdString());
    }
    const BrickChoices choices = LoadBrickChoices(SettingsFile());
    const PartsList parts = PartsOfPainting(choices);
    auto* dialog = new ExportDialog(parts, painting_->Palette, choices, this);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    // The save runs from the event loop once the dialog has closed, so an error it reports
    // leaves the dialog behind it finished and freed.
    connect(dialog, &QDialog::accepted, this, [this, dialog, choices] {
        QMetaObject::invokeMethod(
            this,
            [this, choices, index = dialog->Format(), chosen = dialog->Choices(),
             baseplates = dialog->WantedBaseplates()] {
                SaveExport(index, PartsOfPainting(chosen), baseplates);
                // Kept once the export is out of the way: a settings file that cannot be
                // written must not stand between the user and the export.
                if (chosen != choices) {
                    SaveBrickChoices(SettingsFile(), chosen);
                }
            },
            Qt::QueuedConnection);
    });
    dialog->open();
}

PartsList TForm1::PartsOfPainting(const BrickChoices& choices) const {
    const Bitmap32& bitmap = painting_->PaintBitmap;
    return MakePartsList(bitmap, painting_->Palette,
                         LayoutOf(PlateBox->currentIndex(), bitmap.Width(), bitmap.Height()),
                         choices);
}

void TForm1::SaveExport(int index, const PartsList& parts, bool wantedBaseplates) {
    const ExportFormat& format = ExportFormats[index];
    QDir().mkpath(ExportFolder);
    const auto ExportFileDlg =
        MakeSaveDialog(this, "ExportFileDlg", ExportFolder,
                       QCoreApplication::translate("ExportFormat", format.Filter),
                       QString::fromLatin1(format.Extension));
    ExportFileDlg->selectFile(PaintingName + "." + QString::fromLatin1(format.Extension));
    const auto chosen = RunFileDialog(*ExportFileDlg);
    if (!chosen) {
        return;
    }
    CurrentFile = *chosen;
    const std::filesystem::path file =
        WithExtension(PathOf(CurrentFile), std::string(".") + format.Extension);
    const Bitmap32& picture = painting_->PaintBitmap;
    switch (index) {
    case ExportPng:
        WritePngFile(file, picture);
        EditsUnsaved = false; // the picture, edits and all, is kept
        break;
    case ExportSvg:
        WriteSvgFile(file, picture);
        EditsUnsaved = false;
        break;
    case ExportPartsCsv:
        WritePartsCsvFile(file, parts);
        break;
    case ExportBuildSheets:
        if (!WriteSheetsWithProgress(this, file, picture, parts)) {
            SayDone(tr("Export stopped: %1 was not written"), file);
            return;
        }
        break;
    case ExportWantedList:
        WriteWantedListFile(file, parts, wantedBaseplates);
        break;
    case ExportLDrawModel:
        WriteLDrawFile(file, parts);
        break;
    }
    ExportFolder = FolderOf(*chosen);
    NamePainting();
    SayDone(tr("Exported to %1"), file);
}

// Closing the window runs FormClose once, whichever way the user leaves.
void TForm1::ExitApplication() {
    close();
}

} // namespace brastelin
