#include "ui/application.h"

#include <QMessageBox>
#include <exception>

namespace brastelin {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Fixed, so the per-user folders do not move with the shown title.
    setApplicationName("Brastelin");
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowError(tr("An unexpected error occurred."));
    }
    return false;
}

void Application::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationDisplayName(), text, QMessageBox::Ok,
                    activeWindow());
    box.exec();
}

} // namespace brastelin
