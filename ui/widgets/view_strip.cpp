#include "ui/widgets/view_strip.h"

#include <QLayout>
#include <algorithm>

namespace brastelin {

void ViewStrip::MakeTwins(ViewStrip* first, ViewStrip* second) {
    first->twin_ = second;
    second->twin_ = first;
    for (ViewStrip* strip : {first, second}) {
        strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        strip->updateGeometry();
    }
}

// The height the strip's own controls ask for. Asked of the layout, not the widget, so twins
// do not ask each other in turn.
int ViewStrip::OwnHeight() const {
    return layout() != nullptr ? layout()->sizeHint().height() : 0;
}

QSize ViewStrip::sizeHint() const {
    const QSize own = QWidget::sizeHint();
    return {own.width(), std::max(OwnHeight(), twin_ != nullptr ? twin_->OwnHeight() : 0)};
}

QSize ViewStrip::minimumSizeHint() const {
    const QSize own = QWidget::minimumSizeHint();
    return {own.width(), sizeHint().height()};
}

} // namespace brastelin
