#pragma once

#include <QColor>
#include <QWidget>

namespace brastelin {

// A colour swatch: a plain patch of one colour with a thin frame. A press, or Space or Return
// while it has the focus, chooses it.
class Swatch : public QWidget {
    Q_OBJECT

public:
    explicit Swatch(const QColor& colour, QWidget* parent = nullptr);

    QColor Colour() const { return colour_; }
    void SetColour(const QColor& colour);

signals:
    void Pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor colour_;
};

} // namespace brastelin
