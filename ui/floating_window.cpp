#include "ui/floating_window.h"

#include <QCloseEvent>

namespace brastelin {

FloatingWindow::FloatingWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void FloatingWindow::SetClientSize(QSize size) {
    setFixedSize(size);
}

void FloatingWindow::closeEvent(QCloseEvent* event) {
    emit Closing();
    event->accept();
}

FloatingWindow* MakeToolWindow(QWidget& owner, const QString& caption, QSize clientSize,
                               bool show) {
    auto* window = new FloatingWindow(&owner);
    window->setWindowTitle(caption);
    window->SetClientSize(clientSize);
    window->move(owner.geometry().center() - window->rect().center());
    if (show) {
        window->show();
    }
    return window;
}

} // namespace brastelin
