#include "ui/dialogs/colour_dialog_runner.h"

#include <QColorDialog>

namespace brastelin {

std::optional<QColor> ExecColourDialog(QColorDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedColor();
}

} // namespace brastelin
