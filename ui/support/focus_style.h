#pragma once

#include <QPalette>
#include <QProxyStyle>
#include <QString>

namespace brastelin {

// The skins' base style with a focus mark that can be seen: a solid ring two pixels wide in the
// skin's text colour, which stands out from its background, around the whole control, where the base style draws a faint one
// around its text or none. Check and radio boxes, combo and spin boxes show it, and so do the
// program's own controls, which draw the focus frame of the style.
class FocusStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

// The same ring for the controls a skin's style sheet draws itself (buttons and tabs), as
// style-sheet rules in the palette's text colours.
QString FocusStyleSheet(const QPalette& palette);

} // namespace brastelin
