#include "ui/widgets/image_view.h"

#include "ui/widgets/area_sampling.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace brastelin {

namespace {

constexpr std::array<double, 23> ZoomSteps{1,   2,   3,   5,   7,    10,   15,  20,
                                           25,  33,  50,  67,  75,   100,  150, 200,
                                           300, 400, 600, 800, 1200, 1600, 3200};

} // namespace

double NextZoomStep(double percent, bool up) {
    if (up) {
        const auto next = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), percent + 1e-9);
        return next != ZoomSteps.end() ? *next : ZoomSteps.back();
    }
    const auto next = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), percent - 1e-9);
    return next != ZoomSteps.begin() ? *(next - 1) : ZoomSteps.front();
}

ImageView::ImageView(QWidget* parent)
    : QAbstractScrollArea(parent), reduced_(std::make_shared<ReducedPictures>()) {
    viewport()->setBackgroundRole(QPalette::Button);
    viewport()->setAutoFillBackground(true);
    TellSize();
}

void ImageView::SetImage(const QImage& image, const PaintingTraits& traits) {
    Show(image, traits, {}, std::make_shared<ReducedPictures>());
}

void ImageView::ShareImage(const ImageView& other) {
    Show(other.image_, other.traits_, other.keptRepeats_, other.reduced_);
}

void ImageView::Show(const QImage& image, const PaintingTraits& traits,
                     const std::vector<uint8_t>& keptRepeats,
                     std::shared_ptr<ReducedPictures> reduced) {
    image_ = image;
    traits_ = traits;
    keptRepeats_ = keptRepeats;
    if (!keptRepeats_.empty()) {
        traits_.repeatedRows = keptRepeats_;
    }
    reduced_ = std::move(reduced);
    ownCopy_ = false;
    UpdateScrollRange();
    viewport()->update();
    TellSize();
    emit ZoomChanged(zoom_);
}

void ImageView::TakeOwnCopy() {
    if (!ownCopy_) {
        // The same pixels, so the reduced pictures still fit.
        image_ = image_.copy();
        keptRepeats_.assign(traits_.repeatedRows.begin(), traits_.repeatedRows.end());
        traits_.repeatedRows = keptRepeats_;
        ownCopy_ = true;
    }
}

void ImageView::ImageChanged() {
    // A view that shared the reduced pictures still shows the old pixels.
    reduced_ = std::make_shared<ReducedPictures>();
    viewport()->update();
}

void ImageView::SetAutoFit(bool on) {
    autoFit_ = on;
    UpdateScrollRange();
    viewport()->update();
}

void ImageView::SetZoom(double percent) {
    autoFit_ = false;
    SetZoomValue(percent);
    UpdateScrollRange();
    viewport()->update();
}

void ImageView::ZoomAbout(QPoint position, double percent) {
    const QPoint offset = ImageOffset();
    const double imageX = (position.x() - offset.x()) / ViewZoom();
    const double imageY = (position.y() - offset.y()) / ViewZoom();
    SetZoom(percent);
    // A larger image than the view has offset -scroll position.
    SetScrollPosition({static_cast<int>(std::lround(imageX * ViewZoom())) - position.x(),
                       static_cast<int>(std::lround(imageY * ViewZoom())) - position.y()});
}

void ImageView::ZoomStep(bool up) {
    ZoomAbout(viewport()->rect().center(), NextZoomStep(zoom_, up));
}

void ImageView::SetZoomValue(double percent) {
    if (percent != zoom_) {
        zoom_ = percent;
        TellSize();
        emit ZoomChanged(zoom_);
    }
}

// The shown picture in logical pixels, for the layout and the scroll bars.
QSize ImageView::ZoomedSize() const {
    return {static_cast<int>(std::lround(image_.width() * ViewZoom() / 100)),
            static_cast<int>(std::lround(image_.height() * ViewZoom() / 100))};
}

// The shown picture in device pixels, which the painting's pixels are mapped onto.
QSize ImageView::DeviceSize() const {
    return {static_cast<int>(std::lround(image_.width() * zoom_ / 100)),
            static_cast<int>(std::lround(image_.height() * zoom_ / 100))};
}

void ImageView::SetMark(const std::optional<QRect>& area, const QString& words) {
    mark_ = area;
    markWords_ = words;
    TellSize();
    viewport()->update();
}

void ImageView::ScrollToMark() {
    if (mark_ && !autoFit_) {
        // The scroll that brings a side's span into the view's: its far end first, then its near
        // end, so a mark larger than the view shows its top left.
        const auto into = [](int near, int far, int viewNear, int viewFar) {
            const int shift = std::max(0, far - viewFar);
            return shift - std::max(0, viewNear - (near - shift));
        };
        const QRect shown = MarkInView();
        const QRect view = viewport()->rect();
        SetScrollPosition(ScrollPosition() +
                          QPoint(into(shown.left(), shown.right(), view.left(), view.right()),
                                 into(shown.top(), shown.bottom(), view.top(), view.bottom())));
    }
}

// The mark in view pixels, as the picture is shown now.
QRect ImageView::MarkInView() const {
    const double scale = ViewZoom() / 100;
    const QPointF topLeft = QPointF(mark_->topLeft()) * scale + ImageOffset();
    const QPointF bottomRight =
        QPointF(mark_->right() + 1, mark_->bottom() + 1) * scale + QPointF(ImageOffset());
    return QRectF(topLeft, bottomRight).toAlignedRect();
}

void ImageView::TellSize() {
    QString told = image_.isNull() ? tr("No painting yet")
                                   : tr("%1 x %2 pixels, zoom %3%")
                                         .arg(image_.width())
                                         .arg(image_.height())
                                         .arg(qRound(zoom_));
    if (!markWords_.isEmpty()) {
        told += QStringLiteral(". ") + markWords_;
    }
    setAccessibleDescription(told);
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
            SetZoomValue(100 * devicePixelRatioF() *
                         std::min(static_cast<double>(view.width()) / image_.width(),
                                  static_cast<double>(view.height()) / image_.height()));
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
    QPainter painter(viewport());
    if (!image_.isNull()) {
        const QSize shown = DeviceSize();
        if (shown.width() < image_.width() || shown.height() < image_.height()) {
            PaintReduced(painter);
        } else {
            // Only the part inside the view is scaled; the target covers whole device pixels.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(QRectF(ImageOffset(), QSizeF(shown) / devicePixelRatioF()), image_);
        }
    }
    // The arrow keys scroll the view that has the focus, which it shows, with the mark in it.
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(viewport());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
        if (mark_) {
            PaintMark(painter);
        }
    }
}

// A black ring with a white dashed one on it stands out on every colour of a painting.
void ImageView::PaintMark(QPainter& painter) {
    const QRect ring = MarkInView().adjusted(1, 1, -2, -2);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(ring);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    painter.drawRect(ring);
}

void ImageView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ImageView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

const ReducedPicture& ImageView::Reduced() {
    // Made at device pixels; another zoom, or a move to a screen of another density, that
    // changes the size makes another.
    const QSize asked = DeviceSize();
    if (const ReducedPicture* kept = reduced_->Find(asked)) {
        return *kept;
    }
    // As much memory as the image itself holds them all.
    return reduced_->Add(asked, AreaSampled(image_, asked, traits_),
                         static_cast<size_t>(image_.sizeInBytes()));
}

// Only the part of the reduced picture inside the view is made into an image and painted, in
// its place among the device pixels.
void ImageView::PaintReduced(QPainter& painter) {
    const ReducedPicture& reduced = Reduced();
    const qreal ratio = devicePixelRatioF();
    const QPointF offset = ImageOffset();
    // The view's edges in the picture's device pixels.
    const QPointF topLeft = -offset * ratio;
    const QPointF bottomRight =
        (QPointF(viewport()->width(), viewport()->height()) - offset) * ratio;
    const QRect part = QRect(QPoint(static_cast<int>(std::floor(topLeft.x())),
                                    static_cast<int>(std::floor(topLeft.y()))),
                             QPoint(static_cast<int>(std::ceil(bottomRight.x())) - 1,
                                    static_cast<int>(std::ceil(bottomRight.y())) - 1)) &
                       QRect(QPoint(0, 0), reduced.Size());
    QImage shown = reduced.Part(part);
    if (shown.isNull()) {
        return;
    }
    shown.setDevicePixelRatio(ratio);
    painter.drawImage(offset + QPointF(part.topLeft()) / ratio, shown);
}

void ImageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

void ImageView::scrollContentsBy(int, int) {
    viewport()->update();
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (pan_) {
        return; // one drag at a time
    }
    if (panButtons_.testFlag(event->button())) {
        pan_.emplace(position, ScrollPosition());
        return;
    }
    emit MouseDown(position, event->modifiers());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (pan_) {
        // The picture follows the mouse; the scroll bars keep it within their range.
        SetScrollPosition(pan_->first - position + pan_->second);
        return;
    }
    emit MouseMove(position);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    if (pan_) {
        if (panButtons_.testFlag(event->button())) {
            pan_.reset();
        }
        return;
    }
    emit MouseUp(event->position().toPoint());
}

void ImageView::wheelEvent(QWheelEvent* event) {
    if (!wheelZoom_ || !event->modifiers().testFlag(Qt::ControlModifier) || image_.isNull()) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta != 0) {
        ZoomAbout(event->position().toPoint(), NextZoomStep(zoom_, delta > 0));
    }
    event->accept();
}

} // namespace brastelin
