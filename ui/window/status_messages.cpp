// What the program tells the user of its commands: in the status bar, or in a message box
// when a command cannot run.
#include "ui/support/application.h"
#include "ui/support/file_paths.h"
#include "ui/support/painting_advice.h"
#include "ui/widgets/image_view.h"
#include "ui/window/main_window.h"

#include <QMessageBox>
#include <QStatusBar>

namespace brastelin {

bool TForm1::PaintingExists() const {
    return !PostView->Image().isNull();
}

void TForm1::SayNothingToSave() {
    QMessageBox box(QMessageBox::Information, Application::Title(),
                    tr("There is nothing to save yet: create a painting first."), QMessageBox::Ok,
                    this);
    box.exec();
}

void TForm1::SayDone(const QString& format, const std::filesystem::path& file) {
    statusBar()->showMessage(format.arg(TextOf(file)));
}

void TForm1::SayProjectGone(const QString& file) {
    QMessageBox box(QMessageBox::Information, Application::Title(),
                    tr("The project %1 is no longer there; it has been taken off the list of "
                       "recent projects.")
                        .arg(file),
                    QMessageBox::Ok, this);
    box.exec();
}

// The size panels set the size of the next painting only: the one on show keeps its own.
void TForm1::SayNextSize() {
    const Painting& shown = *painting_;
    if (!RefreshAllowed || !PaintingExists()) {
        return;
    }
    if (shown.PaintWidth == PaintWidth && shown.PaintHeight == PaintHeight) {
        statusBar()->clearMessage();
        return;
    }
    statusBar()->showMessage(tr("The painting shown is still %1 x %2 pixels; Create painting "
                                "makes the new size, %3 x %4.")
                                 .arg(shown.PaintWidth)
                                 .arg(shown.PaintHeight)
                                 .arg(PaintWidth)
                                 .arg(PaintHeight));
}

void TForm1::ExplainPainting(bool created) {
    const QString advice = PaintingAdvice(*painting_, CurrentSettings(), created);
    if (advice.isEmpty()) {
        statusBar()->clearMessage();
    } else {
        statusBar()->showMessage(advice);
    }
}

} // namespace brastelin
