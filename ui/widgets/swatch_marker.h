#pragma once

#include <QWidget>

namespace brastelin {

// The frame that marks the chosen swatch of a palette: a 2-pixel teal ring, see-through and
// deaf to the mouse, so a press reaches the swatch under it.
class SwatchMarker : public QWidget {
    Q_OBJECT

public:
    explicit SwatchMarker(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brastelin
