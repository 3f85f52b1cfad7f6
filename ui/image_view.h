#pragma once

#include <QAbstractScrollArea>
#include <QImage>

namespace brastelin {

// Shows one image on a button-face background, either fitted to the view or at a fixed zoom
// with scroll bars, always scaled by nearest-neighbour sampling so every painting pixel stays
// a sharp block.
class ImageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ImageView(QWidget* parent = nullptr);

    // The view shows the image it is given: a copy of its own, or the memory of a bitmap the
    // image wraps, which must then outlive it (see ImageChanged).
    void SetImage(const QImage& image);
    // The pixels of a wrapped image changed in place: show them.
    void ImageChanged();
    const QImage& Image() const { return image_; }

    // With AutoFit on, the whole image is shown as large as the view allows, and stays so when
    // the view is resized.
    void SetAutoFit(bool on);
    bool AutoFit() const { return autoFit_; }

    // Zoom in percent; setting it turns AutoFit off.
    void SetZoom(double percent);
    double Zoom() const { return zoom_; }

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize ZoomedSize() const;
    void UpdateScrollRange();

    QImage image_;
    bool autoFit_ = true;
    double zoom_ = 100;
};

} // namespace brastelin
