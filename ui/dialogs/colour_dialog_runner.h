#pragma once

#include <QColor>
#include <functional>
#include <optional>

class QColorDialog;

namespace brastelin {

// Shows a colour dialog and answers the colour the user confirmed, or nothing when they
// cancelled.
using ColourDialogRunner = std::function<std::optional<QColor>(QColorDialog& dialog)>;

// The runner of the program: the dialog, modal.
std::optional<QColor> ExecColourDialog(QColorDialog& dialog);

} // namespace brastelin
