#include "ui/support/focus_style.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QTabBar>

namespace brastelin {

namespace {

constexpr int RingWidth = 2;

void DrawRing(QPainter& painter, const QStyleOption& option) {
    // Filled rather than stroked, so it covers whole device pixels at any scale.
    QPainterPath ring;
    ring.addRect(option.rect);
    ring.addRect(option.rect.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth));
    painter.fillPath(ring, option.palette.color(QPalette::WindowText));
}

} // namespace

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Buttons and tabs have their ring from the style sheet, check and radio boxes theirs
    // around the whole box below: the base style would add one around the text.
    if (qobject_cast<const QAbstractButton*>(widget) == nullptr &&
        qobject_cast<const QTabBar*>(widget) == nullptr) {
        DrawRing(*painter, *option);
    }
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if ((element == CE_CheckBox || element == CE_RadioButton) && option->state & State_HasFocus) {
        DrawRing(*painter, *option);
    }
}

// Combo and spin boxes mark their focus by a frame of their own, which some skins hardly show.
void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ComboBox || control == CC_SpinBox) && option->state & State_HasFocus) {
        DrawRing(*painter, *option);
    }
}

QString FocusStyleSheet(const QPalette& palette) {
    return QStringLiteral("\nQPushButton:focus { border: %1px solid %2; }\n"
                          "QToolButton:focus, QTabBar::tab:focus { border: %1px solid %3; }\n")
        .arg(RingWidth)
        .arg(palette.color(QPalette::ButtonText).name(), palette.color(QPalette::WindowText).name());
}

} // namespace brastelin
