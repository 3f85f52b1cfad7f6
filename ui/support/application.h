#pragma once

#include <QApplication>

namespace brastelin {

// The application object. It is also the program's general error report: an exception that
// leaves an event handler is shown in a message box with its text, and the program goes on.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The message box of the report, for errors that cannot leave their handler.
    static void ShowError(const QString& text);

    // The application title, which the report shows. Qt's display name is not used for it: the
    // platform would append that to the caption of every other window.
    static QString Title();
    static void SetTitle(const QString& title);

private:
    QString title_;
};

} // namespace brastelin
