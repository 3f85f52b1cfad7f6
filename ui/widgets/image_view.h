#pragma once

#include "ui/widgets/area_sampling.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace brastelin {

// Shows one image on a button-face background, either fitted to the view or at a fixed zoom
// with scroll bars. Below 100 % each screen pixel shows the average of the image area it
// covers, with the painting's lines kept visible (see AreaSampled); from 100 % on,
// nearest-neighbour sampling keeps every painting pixel a sharp block. The reduced pictures
// are made once per shown size and kept, as many as fit in the memory of the image itself, so
// zooming back to a size shown before does not wait.
// The zoom counts device pixels: at 100 % one painting pixel covers one device pixel, also on
// a high-density screen, where the picture then takes fewer logical pixels.
// Assistive technology hears the picture's size and zoom as the view's description, and the
// words given with a mark, which the view outlines while it has the focus.
class ImageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    // The view shows the image it is given: a copy of its own, or the memory of a bitmap the
    // image wraps, which must then outlive it (see ImageChanged and TakeOwnCopy), as must the
    // repeated rows the traits tell of.
    void SetImage(const QImage& image, const PaintingTraits& traits = {});
    // Shows the image the other view shows, the same pixels; while both show them at the same
    // size, the picture reduced for the screen is made once for both.
    void ShareImage(const ImageView& other);
    // Keeps the picture as it is now: a view of wrapped memory takes a copy of its own, once,
    // so later changes to that memory no longer reach it.
    void TakeOwnCopy();
    // The pixels of a wrapped image changed in place: show them.
    void ImageChanged();
    const QImage& Image() const { return image_; }

    // With AutoFit on, the whole image is shown as large as the view allows, and stays so when
    // the view is resized.
    void SetAutoFit(bool on);
    bool AutoFit() const { return autoFit_; }

    // Zoom in percent of device pixels; setting it turns AutoFit off.
    void SetZoom(double percent);
    double Zoom() const { return zoom_; }
    // The zoom in percent of the view's logical pixels, in which its mouse positions come.
    double ViewZoom() const { return zoom_ / devicePixelRatioF(); }

    // Zoom in percent about a view position: the image point under it stays there when the
    // image is larger than the view.
    void ZoomAbout(QPoint position, double percent);
    // With it on, Ctrl and the wheel zoom about the mouse, one NextZoomStep per notch.
    void SetWheelZoom(bool on) { wheelZoom_ = on; }
    // One NextZoomStep about the middle of the view, as the zoom keys take it.
    void ZoomStep(bool up);
    // A drag with one of these buttons moves the picture with the mouse; its press, moves and
    // release reach no MouseDown, MouseMove or MouseUp.
    void SetPanButtons(Qt::MouseButtons buttons) { panButtons_ = buttons; }

    // Outlines a rectangle of the image while the view has the focus, and adds the words to the
    // view's description; nothing clears it.
    void SetMark(const std::optional<QRect>& area, const QString& words = {});
    // Scrolls the mark into sight as far as the view allows.
    void ScrollToMark();
    const std::optional<QRect>& Mark() const { return mark_; }

    // The view position of the shown image's top left corner.
    QPoint ImageOffset() const;

    // The scroll bars' positions; values outside their range are clamped.
    QPoint ScrollPosition() const;
    void SetScrollPosition(QPoint position);

signals:
    // Mouse events on the shown area, in view pixels.
    void MouseDown(QPoint position, Qt::KeyboardModifiers modifiers);
    void MouseMove(QPoint position);
    void MouseUp(QPoint position);
    // The zoom in percent changed, by fitting, a zoom command or the wheel.
    void ZoomChanged(double percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QSize ZoomedSize() const;
    QSize DeviceSize() const;
    void UpdateScrollRange();
    void Show(const QImage& image, const PaintingTraits& traits,
              const std::vector<uint8_t>& keptRepeats, std::shared_ptr<ReducedPictures> reduced);
    void SetZoomValue(double percent);
    const ReducedPicture& Reduced();
    void PaintReduced(QPainter& painter);
    void PaintMark(QPainter& painter);
    QRect MarkInView() const;
    void TellSize();

    QImage image_;
    PaintingTraits traits_;
    // What is known of the rows of a copy made by TakeOwnCopy, which traits_ then points to.
    std::vector<uint8_t> keptRepeats_;
    bool autoFit_ = true;
    double zoom_ = 100;
    bool wheelZoom_ = false;
    Qt::MouseButtons panButtons_ = Qt::NoButton;
    // While a pan drag lasts: where it was pressed, and the scroll position then.
    std::optional<std::pair<QPoint, QPoint>> pan_;
    // Whether image_ is a copy made by TakeOwnCopy.
    bool ownCopy_ = false;
    // The image reduced to the sizes shown below 100 %, shared with the views that show the
    // same pixels; emptied when the pixels change.
    std::shared_ptr<ReducedPictures> reduced_;
    std::optional<QRect> mark_;
    QString markWords_;
};

// The zoom after one wheel step from the given zoom, up or down a list of round figures.
double NextZoomStep(double percent, bool up);

} // namespace brastelin
