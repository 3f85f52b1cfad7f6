#pragma once

#include <QColor>
#include <QWidget>

namespace brastelin {

// A colour swatch: a plain patch of one colour with a thin frame. A press, or Space or Return
// while it has the focus, chooses it. To assistive technology it is a button named by what it
// is for and the colour it shows, as in "Line colour: black, #000000".
class Swatch : public QWidget {
    Q_OBJECT

public:
    explicit Swatch(const QColor& colour, QWidget* parent = nullptr);

    QColor Colour() const { return colour_; }
    void SetColour(const QColor& colour);
    // What the swatch is for, in the words its tooltip uses.
    void SetPurpose(const QString& purpose);

signals:
    void Pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TellColour();

    QColor colour_;
    QString purpose_;
};

} // namespace brastelin
