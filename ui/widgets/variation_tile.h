#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

namespace brastelin {

// One painting of a gallery: its thumbnail, or a word while it is being made, and its caption
// under it. A click, or Return, Enter or Space while it has the focus, chooses it once its
// thumbnail is in; the arrow keys are left to whoever lays the tiles out.
class VariationTile : public QWidget {
    Q_OBJECT

public:
    // `box` is the largest thumbnail in logical pixels.
    VariationTile(const QString& caption, QSize box, QWidget* parent = nullptr);

    // The thumbnail, at the device pixel ratio it was made for; a null image says the painting
    // could not be made.
    void SetThumbnail(const QImage& thumbnail);
    bool IsReady() const { return state_ == State::Ready; }
    QImage Thumbnail() const { return thumbnail_; }
    QString Caption() const { return caption_; }

signals:
    void Chosen();
    void ArrowPressed(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class State { Making, Ready, Failed };

    QRect BoxRect() const;
    QRect ThumbnailRect() const;

    QString caption_;
    QSize box_;
    QImage thumbnail_;
    State state_ = State::Making;
    bool hovered_ = false;
};

} // namespace brastelin
