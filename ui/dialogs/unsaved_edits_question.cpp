#include "ui/dialogs/unsaved_edits_question.h"

#include "ui/support/application.h"

#include <QMessageBox>
#include <QPushButton>

namespace brastelin {

UnsavedEditsAnswer AskAboutUnsavedEdits(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, Application::Title(),
                    QObject::tr("The painting has edits that were not saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("UnsavedEditsBox"));
    box.setInformativeText(
        QObject::tr("Save them as a project before Brastelin closes? Discarded, they are gone."));
    box.button(QMessageBox::Save)->setText(QObject::tr("Save project…"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedEditsAnswer::SaveProject;
    case QMessageBox::Discard:
        return UnsavedEditsAnswer::Discard;
    default:
        return UnsavedEditsAnswer::Cancel;
    }
}

} // namespace brastelin
