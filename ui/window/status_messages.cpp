// What the program tells the user of its commands: in the status bar, or in a message box
// when a command cannot run.
#include "ui/support/application.h"
#include "ui/support/painting_advice.h"
#include "ui/widgets/image_view.h"
#include "ui/window/main_window.h"

#include <QDir>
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
    statusBar()->showMessage(
        format.arg(QDir::toNativeSeparators(QString::fromStdU16String(file.u16string()))));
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
