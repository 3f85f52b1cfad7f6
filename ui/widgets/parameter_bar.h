#pragma once

#include <QScrollBar>

namespace brastelin {

// A horizontal scroll bar that sets a parameter: reached with Tab, moved with the arrow keys,
// and framed while it has the focus, which a plain scroll bar never shows.
class ParameterBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ParameterBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brastelin
