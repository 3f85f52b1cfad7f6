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

} // namespace brastelin
