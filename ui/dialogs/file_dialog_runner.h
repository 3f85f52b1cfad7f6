#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace brastelin {

// Shows a file dialog and answers the file the user chose, or nothing when they cancelled.
using FileDialogRunner = std::function<std::optional<QString>(QFileDialog& dialog)>;

// The runner of the program: the dialog, modal.
std::optional<QString> ExecFileDialog(QFileDialog& dialog);

// A dialog titled "Save file" that starts in the folder, asks before it replaces a file and
// gives a typed name without extension the one of the filter.
std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent, const char* name,
                                            const QString& folder, const QString& filter,
                                            const QString& extension);

// A dialog titled "Open file" that starts in the folder and accepts only an existing file.
std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent, const char* name,
                                            const QString& folder, const QString& filter);

} // namespace brastelin
