#include "ui/widgets/variation_tile.h"

#include "ui/widgets/filled_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace brastelin {

namespace {

constexpr int Margin = 6;
constexpr int FocusWidth = 2;

} // namespace

VariationTile::VariationTile(const QString& caption, QSize box, QWidget* parent)
    : QWidget(parent), caption_(caption), box_(box) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption);
    setFixedSize(box.width() + 2 * Margin, box.height() + 3 * Margin + fontMetrics().height());
}

void VariationTile::SetThumbnail(const QImage& thumbnail) {
    thumbnail_ = thumbnail;
    state_ = thumbnail.isNull() ? State::Failed : State::Ready;
    setCursor(IsReady() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QRect VariationTile::BoxRect() const {
    return QRect(QPoint(Margin, Margin), box_);
}

// A small painting is enlarged by whole pixels, never blended, so its lines stay sharp.
QRect VariationTile::ThumbnailRect() const {
    const QSize logical = thumbnail_.deviceIndependentSize().toSize();
    QSize shown = logical;
    if (logical.width() < box_.width() && logical.height() < box_.height()) {
        const int times = std::max(1, std::min(box_.width() / std::max(1, logical.width()),
                                               box_.height() / std::max(1, logical.height())));
        shown = logical * times;
    }
    QRect rect(QPoint(0, 0), shown);
    rect.moveCenter(BoxRect().center());
    return rect;
}

void VariationTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = BoxRect();
    switch (state_) {
    case State::Ready:
        painter.drawImage(ThumbnailRect(), thumbnail_);
        break;
    case State::Making:
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(box, Qt::AlignCenter, tr("Making…"));
        break;
    case State::Failed:
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, tr("No painting at this size"));
        break;
    }
    const QRect frame =
        box.adjusted(-FocusWidth - 1, -FocusWidth - 1, FocusWidth + 1, FocusWidth + 1);
    if (hasFocus()) {
        FillFrame(painter, frame, FocusWidth, palette().color(QPalette::Highlight));
    } else if (hovered_ && IsReady()) {
        FillFrame(painter, frame, 1, palette().color(QPalette::Mid));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, box.bottom() + Margin, width(), fontMetrics().height() + Margin),
                     Qt::AlignHCenter | Qt::AlignTop, caption_);
}

void VariationTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        IsReady()) {
        emit Chosen();
    }
}

void VariationTile::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (IsReady()) {
            emit Chosen();
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit ArrowPressed(event->key());
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void VariationTile::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void VariationTile::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

} // namespace brastelin
