// File > Save: the painting as last drawn, edits included, as a bitmap file.
#include "persistence/bitmap_writer.h"
#include "ui/main_window.h"

#include <QFileDialog>

namespace brastelin {

void TForm1::SaveBrastelin() {
    const auto SavePictDlg = MakeSaveDialog(this, "SavePictDlg", PictureFolder,
                                            QStringLiteral("Bitmap files (*.bmp)"), "bmp");
    if (const auto file = RunFileDialog(*SavePictDlg)) {
        CurrentFile = *file;
        WriteBitmapFile(CurrentFileAs(".bmp"), painting_->PaintBitmap);
    }
}

} // namespace brastelin
