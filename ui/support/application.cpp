#include "ui/support/application.h"

#include <QMessageBox>
#include <exception>

namespace brastelin {

namespace {

Application* TheApplication() {
    return qobject_cast<Application*>(QCoreApplication::instance());
}

} // namespace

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
    QMessageBox box(QMessageBox::Critical, Title(), text, QMessageBox::Ok, activeWindow());
    box.exec();
}

QString Application::Title() {
    const Application* application = TheApplication();
    return application != nullptr ? application->title_ : QString();
}

void Application::SetTitle(const QString& title) {
    if (Application* application = TheApplication()) {
        application->title_ = title;
    }
}

} // namespace brastelin
