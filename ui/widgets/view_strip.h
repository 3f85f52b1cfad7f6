#pragma once

#include <QWidget>
#include <vector>

namespace brastelin {

// The row of controls under a view on a tab. Strips made twins take the height of the taller,
// so the views above them are the same size: a painting then sits in the same place on either
// tab, and one reduced picture serves both views.
class ViewStrip : public QWidget {
public:
    using QWidget::QWidget;

    static void MakeTwins(ViewStrip* first, ViewStrip* second);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int OwnHeight() const;

    const ViewStrip* twin_ = nullptr;
};

} // namespace brastelin
