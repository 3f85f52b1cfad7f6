#include "ui/widgets/swatch.h"

#include "ui/widgets/colour_words.h"
#include "ui/widgets/filled_frame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace brastelin {

namespace {

// A swatch does what a button does, and says so.
QAccessibleInterface* SwatchAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(Swatch::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Button);
    }
    return nullptr;
}

} // namespace

Swatch::Swatch(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    static const bool accessible = [] {
        QAccessible::installFactory(SwatchAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    TellColour();
}

void Swatch::SetColour(const QColor& colour) {
    colour_ = colour;
    TellColour();
    update();
}

void Swatch::SetPurpose(const QString& purpose) {
    purpose_ = purpose;
    TellColour();
}

void Swatch::TellColour() {
    const QString colour = ColourWords(colour_);
    setAccessibleName(purpose_.isEmpty() ? colour
                                         : tr("%1: %2", "purpose: colour").arg(purpose_, colour));
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    FillFrame(painter, rect(), 1, palette().color(QPalette::Dark));
    // The swatch may have any colour, so its focus is a black ring with a white one inside:
    // one of them stands out from whatever it covers.
    if (hasFocus()) {
        FillFrame(painter, rect(), 1, Qt::black);
        FillFrame(painter, rect().adjusted(1, 1, -1, -1), 1, Qt::white);
    }
}

void Swatch::mousePressEvent(QMouseEvent*) {
    emit Pressed();
}

void Swatch::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit Pressed();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace brastelin
