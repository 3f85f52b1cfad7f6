#pragma once

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QSize>
#include <QString>
#include <cstdint>

class QGroupBox;
class QWidget;

namespace brastelin {

// Small pieces the builders of the window's menus, pages and panels share.

// The widest painting size a label shows: four digits each way.
inline constexpr int32_t WidestSize = 8888;

// The control under its name in the design, by which the settings, the tests and the layout
// find it.
template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

inline QLabel* MakeLabel(const char* name, const QString& text = {}) {
    return Named(new QLabel(text), name);
}

// A menu item that runs the handler; its shortcut, if any, also answers from the panel window,
// where the parameters are changed. An ampersand in the caption marks its Alt key, "…" ends an
// item that opens a dialog.
template <typename Receiver, typename Handler>
QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, Receiver* receiver,
                     Handler handler, const QKeySequence& shortcut = {}) {
    QAction* item = Named(menu->addAction(caption), name);
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
    QObject::connect(item, &QAction::triggered, receiver, handler);
    return item;
}

// A parameter panel resting on its page, holding a group box with the given caption.
QGroupBox* MakePanel(QWidget*& panel, const char* name, const QString& caption, QWidget* page);
// The panel keeps its designed size unless its contents need more (a larger system font).
void FixPanelSize(QWidget* panel, QSize designed);

} // namespace brastelin
