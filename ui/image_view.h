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

    // The view keeps its own copy of the image.
    void SetImage(const QImage& image);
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize ZoomedSize() const;
    void UpdateScrollRange();

    QImage image_;
    bool autoFit_ = true;
    double zoom_ = 100;
};

} // namespace brastelin
