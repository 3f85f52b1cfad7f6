#include "ui/widgets/floating_window.h"

#include "ui/widgets/screen_fit.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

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
    // A window larger than the screen keeps its top left corner, and so its title bar, on it.
    const QRect frame(pos(), size().grownBy(FrameMarginsOf(*this)));
    move(FittedInto(frame, screen()->availableGeometry()).topLeft());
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
