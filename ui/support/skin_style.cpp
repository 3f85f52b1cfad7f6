#include "ui/support/skin_style.h"

#include "ui/support/colour_contrast.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QTabBar>

namespace brastelin {

namespace {

constexpr int RingWidth = 2;
// A little above the 3:1 asked, so rounding to whole colour steps cannot fall below it.
constexpr double StandOutRatio = 3.2;

void DrawRing(QPainter& painter, const QStyleOption& option) {
    // Filled rather than stroked, so it covers whole device pixels at any scale.
    QPainterPath ring;
    ring.addRect(option.rect);
    ring.addRect(option.rect.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth));
    painter.fillPath(ring, option.palette.color(QPalette::WindowText));
}

void DrawRadioIndicator(QPainter& painter, const QStyleOption& option) {
    const QPalette& palette = option.palette;
    const qreal side = std::min(option.rect.width(), option.rect.height());
    QRectF outer(0, 0, side, side);
    outer.moveCenter(QRectF(option.rect).center());
    const QRectF inner = outer.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(StandingOut(palette.color(QPalette::WindowText),
                                 palette.color(QPalette::Window), StandOutRatio));
    painter.drawEllipse(outer);
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawEllipse(inner);
    if (option.state & QStyle::State_On) {
        painter.setBrush(palette.color(QPalette::Text));
        painter.drawEllipse(inner.center(), inner.width() / 3, inner.height() / 3);
    }
    painter.restore();
}

// Over the base style's groove and handle, which differ too little in every skin.
void DrawScrollBarHandle(QPainter& painter, const QStyle& style, const QStyleOptionComplex& option,
                         const QWidget* widget) {
    const QRect groove =
        style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, widget);
    const QRect handle =
        style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, widget);
    if (groove.isEmpty() || handle.isEmpty()) {
        return;
    }
    const QPalette& palette = option.palette;
    const QColor field = palette.color(QPalette::Base);
    painter.save();
    painter.fillRect(groove, field);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(StandingOut(palette.color(QPalette::Text), field, StandOutRatio));
    const qreal radius = std::min(handle.width(), handle.height()) / 4.0;
    painter.drawRoundedRect(QRectF(handle).adjusted(1, 1, -1, -1), radius, radius);
    painter.restore();
}

} // namespace

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_FrameFocusRect:
        // Buttons and tabs have their ring from the style sheet, check and radio boxes theirs
        // around the whole box below: the base style would add one around the text.
        if (qobject_cast<const QAbstractButton*>(widget) == nullptr &&
            qobject_cast<const QTabBar*>(widget) == nullptr) {
            DrawRing(*painter, *option);
        }
        return;
    case PE_IndicatorRadioButton:
        DrawRadioIndicator(*painter, *option);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if ((element == CE_CheckBox || element == CE_RadioButton) && option->state & State_HasFocus) {
        DrawRing(*painter, *option);
    }
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar) {
        DrawScrollBarHandle(*painter, *this, *option, widget);
    }
    // Combo and spin boxes mark their focus by a frame of their own, which some skins hardly
    // show.
    if ((control == CC_ComboBox || control == CC_SpinBox) && option->state & State_HasFocus) {
        DrawRing(*painter, *option);
    }
}

QString FocusStyleSheet(const QPalette& palette) {
    return QStringLiteral("\nQPushButton:focus { border: %1px solid %2; }\n"
                          "QToolButton:focus, QTabBar::tab:focus { border: %1px solid %3; }\n")
        .arg(RingWidth)
        .arg(palette.color(QPalette::ButtonText).name(),
             palette.color(QPalette::WindowText).name());
}

} // namespace brastelin
