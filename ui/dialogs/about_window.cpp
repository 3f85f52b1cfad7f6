#include "ui/dialogs/about_window.h"

#include "engine/seeded_painting.h"
#include "export/bitmap_image.h"
#include "ui/widgets/floating_window.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace brastelin {

namespace {

// A fixed seed, so the banner is the same picture at every start.
constexpr uint64_t BannerSeed = 4703;

QFont AboutFont() {
    QFont font(QStringLiteral("Verdana"), 10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The banner's picture: a click anywhere on it closes its window.
class AboutImage : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            window()->close();
        }
    }
};

QImage BannerPainting() {
    PaintSettings settings;
    settings.GridSize = 3;
    settings.MinBar = 20;
    settings.WidthBar = 3;
    settings.IterBar = 4;
    return ImageOf(SeededPainting(settings, AboutWidth, AboutHeight, BannerSeed).PaintBitmap);
}

} // namespace

QImage AboutPicture() {
    QImage picture = BannerPainting();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient fade(150, 0, 235, 0);
    fade.setColorAt(0, QColor(255, 255, 255, 0));
    fade.setColorAt(1, Qt::white);
    painter.fillRect(picture.rect(), fade);

    // The name stands in an area of its own, outlined like the painting's areas.
    const QRect plate(10, 22, 132, 42);
    painter.fillRect(plate, Qt::white);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(plate);
    QFont name = AboutFont();
    name.setPixelSize(24);
    name.setBold(true);
    painter.setFont(name);
    painter.drawText(plate, Qt::AlignCenter, QStringLiteral("Brastelin"));
    return picture;
}

void ShowAboutContents(FloatingWindow& window, const QImage& picture, const QString& productLine,
                       const QString& creditLine, QPoint productAt, QPoint creditAt) {
    auto* image = new AboutImage(&window);
    image->setObjectName(QStringLiteral("AboutImg"));
    image->setPixmap(QPixmap::fromImage(picture));
    image->setGeometry(0, 0, window.width(), window.height());
    image->setCursor(Qt::PointingHandCursor);

    // The banner is white behind the lines whatever the skin, so they stay black on it.
    auto addLine = [&window](const char* name, const QString& text, QPoint at) {
        auto* label = new QLabel(text, &window);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(AboutFont());
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->adjustSize();
        label->move(at);
    };
    addLine("ProductLabel", productLine, productAt);
    addLine("CreditLabel", creditLine, creditAt);
    window.show();
}

} // namespace brastelin
