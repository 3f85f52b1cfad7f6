#include "ui/dialogs/file_dialog_runner.h"

#include <QFileDialog>

namespace brastelin {

namespace {

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const char* name, const QString& title,
                                            const QString& folder, const QString& filter) {
    auto dialog = std::make_unique<QFileDialog>(parent, title, folder, filter);
    dialog->setObjectName(QString::fromLatin1(name));
    return dialog;
}

} // namespace

std::optional<QString> ExecFileDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

std::unique_ptr<QFileDialog> MakeSaveDialog(QWidget* parent, const char* name,
                                            const QString& folder, const QString& filter,
                                            const QString& extension) {
    auto dialog = MakeFileDialog(parent, name, QObject::tr("Save file"), folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(extension);
    return dialog;
}

std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent, const char* name,
                                            const QString& folder, const QString& filter) {
    auto dialog = MakeFileDialog(parent, name, QObject::tr("Open file"), folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

} // namespace brastelin
