// File > Save: the painting as last drawn, edits included, as a bitmap file.
#include "persistence/bitmap_writer.h"
#include "ui/support/file_paths.h"
#include "ui/window/main_window.h"

#include <QDir>
#include <QFileDialog>

namespace brastelin {

void TForm1::SaveBrastelin() {
    // The bitmap exists from the start, but holds a picture only once one was painted.
    if (!PaintingExists()) {
        SayNothingToSave();
        return;
    }
    QDir().mkpath(PictureFolder);
    const auto SavePictDlg = MakeSaveDialog(this, "SavePictDlg", PictureFolder,
                                            QStringLiteral("Bitmap files (*.bmp)"), "bmp");
    if (const auto file = RunFileDialog(*SavePictDlg)) {
        CurrentFile = *file;
        PictureFolder = FolderOf(*file);
        WriteBitmapFile(CurrentFileAs(".bmp"), painting_->PaintBitmap);
        SayDone(tr("Picture saved as %1"), CurrentFileAs(".bmp"));
    }
}

} // namespace brastelin
