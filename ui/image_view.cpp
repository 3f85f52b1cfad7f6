#include "ui/image_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace brastelin {

ImageView::ImageView(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setBackgroundRole(QPalette::Button);
    viewport()->setAutoFillBackground(true);
}

void ImageView::SetImage(const QImage& image) {
    image_ = image;
    UpdateScrollRange();
    viewport()->update();
}

void ImageView::ImageChanged() {
    viewport()->update();
}

void ImageView::SetAutoFit(bool on) {
    autoFit_ = on;
    UpdateScrollRange();
    viewport()->update();
}

void ImageView::SetZoom(double percent) {
    autoFit_ = false;
    zoom_ = percent;
    UpdateScrollRange();
    viewport()->update();
}

QSize ImageView::ZoomedSize() const {
    return {static_cast<int>(std::lround(image_.width() * zoom_ / 100)),
            static_cast<int>(std::lround(image_.height() * zoom_ / 100))};
}

QPoint ImageView::ImageOffset() const {
    const QSize shown = ZoomedSize();
    const QSize view = viewport()->size();
    // A picture smaller than the view is centred; a larger one follows the scroll bars.
    const int x = shown.width() < view.width() ? (view.width() - shown.width()) / 2
                                               : -horizontalScrollBar()->value();
    const int y = shown.height() < view.height() ? (view.height() - shown.height()) / 2
                                                 : -verticalScrollBar()->value();
    return {x, y};
}

QPoint ImageView::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ImageView::SetScrollPosition(QPoint position) {
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void ImageView::UpdateScrollRange() {
    if (autoFit_) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!image_.isNull()) {
            const QSize view = viewport()->size();
            zoom_ = 100 * std::min(static_cast<double>(view.width()) / image_.width(),
                                   static_cast<double>(view.height()) / image_.height());
        }
    } else {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    const QSize shown = ZoomedSize();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, shown.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, shown.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
}

void ImageView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) {
        return;
    }
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(ImageOffset(), ZoomedSize()), image_);
}

void ImageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

void ImageView::scrollContentsBy(int, int) {
    viewport()->update();
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(event->position().toPoint(), event->modifiers());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->position().toPoint());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(event->position().toPoint());
}

} // namespace brastelin
