// Where the windows stand: the main window where the user left it, or centred at its designed
// size, and never larger than the screen, whatever the scale; a new panel window where that
// panel last stood, or beside the painting.
#include "ui/widgets/floating_window.h"
#include "ui/widgets/screen_fit.h"
#include "ui/window/main_window.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>

namespace brastelin {

namespace {

constexpr QSize ClientSize(797, 504);

// Room between the main window and a panel window beside it.
constexpr int PanelGap = 4;

QRect AvailableAreaAt(const QWidget& window, QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    return (screen != nullptr ? screen : window.screen())->availableGeometry();
}

} // namespace

// The menu bar and the status bar lie outside the designed client area.
void TForm1::PlaceMainWindow(const std::optional<QRect>& remembered, bool maximized) {
    if (remembered) {
        resize(remembered->size());
        move(remembered->topLeft());
    } else {
        // The designed client area, or more where a translation's longer texts need it.
        const auto* scroller = qobject_cast<const QScrollArea*>(centralWidget());
        const QSize client = ClientSize.expandedTo(scroller->widget()->minimumSizeHint());
        resize(client.width(),
               client.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
        QRect frame(QPoint(), size().grownBy(FrameMarginsOf(*this, MainFrame)));
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }
    FitWindowToScreen();
    if (maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TForm1::FitWindowToScreen() {
    if (isMaximized() || isFullScreen()) {
        return;
    }
    const QMargins margins = FrameMarginsOf(*this, MainFrame);
    const QRect frame(pos(), size().grownBy(margins));
    const QRect fitted = FittedInto(frame, AvailableAreaAt(*this, frame.center()));
    if (fitted != frame) {
        resize(fitted.size().shrunkBy(margins));
        move(fitted.topLeft());
    }
}

// The frame the window manager adds is known only once the window is up, on some desktops a
// little later: fitted again then, if it is known by then.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        QTimer::singleShot(0, this, &TForm1::FitWindowToScreen);
    }
}

void TForm1::RememberFrame(const std::optional<FrameWidths>& widths) {
    if (widths) {
        MainFrame = QMargins(widths->Left, widths->Top, widths->Right, widths->Bottom);
    }
}

// The frame as the window manager drew it, when it is known.
std::optional<FrameWidths> TForm1::FrameToRemember() const {
    const std::optional<QMargins> frame = KnownFrameMargins(*this);
    if (!frame) {
        return std::nullopt;
    }
    return FrameWidths{frame->left(), frame->top(), frame->right(), frame->bottom()};
}

// Where the window stands when it is neither maximised nor full screen: its frame's top left
// corner and the size inside the frame, as move and resize take them.
QRect TForm1::MainWindowPlace() const {
    if (!isMaximized() && !isFullScreen()) {
        return {pos(), size()};
    }
    const QMargins margins = FrameMarginsOf(*this, MainFrame);
    const QRect normal = normalGeometry();
    return {normal.topLeft() - QPoint(margins.left(), margins.top()), normal.size()};
}

// Right of the main window, or left of it; on a screen it fills, at the screen's right edge.
QPoint TForm1::PanelWindowPlace(int panel, QSize clientSize) const {
    if (const auto& place = PanelPlaces[static_cast<size_t>(panel)]) {
        return *place;
    }
    const QRect main = frameGeometry();
    const QRect area = AvailableAreaAt(*this, main.center());
    const int width = clientSize.grownBy(FrameMarginsOf(*this, MainFrame)).width();
    if (main.right() + PanelGap + width <= area.right()) {
        return {main.right() + 1 + PanelGap, main.top()};
    }
    if (main.left() - PanelGap - width >= area.left()) {
        return {main.left() - PanelGap - width, main.top()};
    }
    return {area.right() + 1 - width, main.top()};
}

} // namespace brastelin
