#include "ui/widgets/floating_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

namespace brastelin {

FloatingWindow::FloatingWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void FloatingWindow::SetClientSize(QSize size) {
    setFixedSize(size);
}

void FloatingWindow::KeepOnScreen() {
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // Pushed back from the right and bottom first, so a window larger than the screen keeps
    // its top left corner on it.
    const int left =
        std::max(std::min(frame.left(), area.right() + 1 - frame.width()), area.left());
    const int top = std::max(std::min(frame.top(), area.bottom() + 1 - frame.height()), area.top());
    move(pos() + QPoint(left, top) - frame.topLeft());
}

void FloatingWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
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
