#include "ui/widgets/side_pictures.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

namespace brastelin {

namespace {

const QColor Ink(30, 30, 30);

void DrawBaseplate(QPainter& p) {
    p.setPen(QPen(QColor(20, 90, 30), 1.5));
    p.setBrush(QColor(50, 150, 60));
    p.drawRoundedRect(QRectF(3.5, 3.5, 41, 41), 4, 4);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QPointF centre(10.5 + column * 9, 10.5 + row * 9);
            p.setPen(QPen(QColor(25, 100, 35), 1));
            p.setBrush(QColor(90, 190, 95));
            p.drawEllipse(centre, 3.4, 3.4);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(170, 230, 170));
            p.drawEllipse(centre - QPointF(1, 1), 1.2, 1.2);
        }
    }
}

void DrawSmallPainting(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(4, 4, 40, 40), Qt::white);
    p.fillRect(QRect(4, 4, 18, 22), QColor(220, 30, 30));
    p.fillRect(QRect(30, 32, 14, 12), QColor(20, 60, 200));
    p.fillRect(QRect(30, 4, 14, 9), QColor(250, 210, 0));
    p.fillRect(QRect(4, 34, 9, 10), Ink);
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(22, 4, 22, 44);
    p.drawLine(4, 27, 22, 27);
    p.drawLine(22, 14, 44, 14);
    p.drawLine(22, 31, 44, 31);
    p.drawLine(13, 27, 13, 44);
    p.setPen(QPen(Ink, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(4, 4, 40, 40));
}

void DrawArrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    for (const auto& [tip, back] : {std::pair{from, to}, std::pair{to, from}}) {
        const QPointF along = (back - tip) / QLineF(tip, back).length();
        const QPointF across(-along.y(), along.x());
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + along * 5 + across * 3);
        head.lineTo(tip + along * 5 - across * 3);
        head.closeSubpath();
        p.fillPath(head, p.pen().color());
    }
}

void DrawMeasuredCanvas(QPainter& p) {
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12.5, 4.5, 31, 31));
    p.setPen(QPen(QColor(20, 60, 200), 2));
    DrawArrow(p, QPointF(13, 42), QPointF(43, 42));
    DrawArrow(p, QPointF(5, 5), QPointF(5, 35));
    p.fillRect(QRect(17, 9, 10, 12), QColor(220, 30, 30));
    p.fillRect(QRect(30, 24, 9, 7), QColor(250, 210, 0));
}

void DrawTickedBoxes(QPainter& p) {
    for (int row = 0; row < 3; ++row) {
        const qreal top = 4.5 + row * 14;
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, top, 11, 11));
        if (row != 1) {
            p.setPen(QPen(QColor(220, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF{
                {QPointF(6.5, top + 5.5), QPointF(9.5, top + 9), QPointF(15.5, top + 1)}});
        }
        // Lines of text, in the skin's text colour so they show on a dark skin as on a light one.
        p.setPen(QPen(QGuiApplication::palette().color(QPalette::WindowText), 3, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(21, top + 5.5), QPointF(row == 2 ? 36 : 43, top + 5.5));
    }
}

void DrawPicture(QPainter& painter, SidePicture picture) {
    painter.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case SidePicture::Quick:
        DrawBaseplate(painter);
        break;
    case SidePicture::Size:
        DrawSmallPainting(painter);
        break;
    case SidePicture::Colortuning:
        DrawMeasuredCanvas(painter);
        break;
    case SidePicture::Pref:
        DrawTickedBoxes(painter);
        break;
    }
}

// Draws the picture, designed on SidePictureSize logical pixels, into a pixmap of exactly the
// device pixels asked for.
class SidePictureEngine : public QIconEngine {
public:
    explicit SidePictureEngine(SidePicture picture) : picture_(picture) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.scale(static_cast<qreal>(size.width()) / SidePictureSize,
                          static_cast<qreal>(size.height()) / SidePictureSize);
            DrawPicture(painter, picture_);
        }
        if (mode == QIcon::Normal) {
            return pixmap;
        }
        QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap shown = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    QIconEngine* clone() const override { return new SidePictureEngine(picture_); }

private:
    SidePicture picture_;
};

} // namespace

QIcon SidePictureIcon(SidePicture picture) {
    return QIcon(new SidePictureEngine(picture));
}

} // namespace brastelin
