#pragma once

#include <QPalette>
#include <QProxyStyle>
#include <QString>

namespace brastelin {

// The skins' base style, with the marks a user must see drawn so that they stand out from any
// skin's colours by 3:1 at least, where the base style draws them faint:
// - the keyboard focus: a solid ring two pixels wide in the skin's text colour around the whole
//   control; check and radio boxes, combo and spin boxes show it, and so do the program's own
//   controls, which draw the focus frame of the style;
// - radio buttons: a ring in the text colour, and a large dot when checked;
// - scroll bars: the handle on a groove of the field colour.
class SkinStyle : public QProxyStyle {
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

// The focus ring for the controls a skin's style sheet draws itself (buttons and tabs), as
// style-sheet rules in the palette's text colours.
QString FocusStyleSheet(const QPalette& palette);

} // namespace brastelin
