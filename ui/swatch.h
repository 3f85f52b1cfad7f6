#pragma once

#include <QColor>
#include <QWidget>

namespace brastelin {

// A colour swatch: a plain patch of one colour with a thin frame.
class Swatch : public QWidget {
    Q_OBJECT

public:
    explicit Swatch(const QColor& colour, QWidget* parent = nullptr);

    QColor Colour() const { return colour_; }
    void SetColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

} // namespace brastelin
