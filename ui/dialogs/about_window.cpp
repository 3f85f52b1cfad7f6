#include "ui/dialogs/about_window.h"

#include "engine/seeded_painting.h"
#include "export/bitmap_image.h"
#include "ui/widgets/floating_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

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

// Under the banner: what the user may do with the program, what it runs on, and the ways out.
QWidget* AboutDetails(FloatingWindow& window) {
    auto* details = new QWidget(&window);
    details->setObjectName(QStringLiteral("AboutDetails"));
    auto* licence = new QLabel(QObject::tr("Licence: proprietary, all rights reserved; you may "
                                           "install and use it."));
    licence->setObjectName(QStringLiteral("LicenceLabel"));
    licence->setWordWrap(true);
    auto* qt = new QLabel(QObject::tr("Runs on Qt %1.").arg(QString::fromLatin1(qVersion())));
    qt->setObjectName(QStringLiteral("QtVersionLabel"));
    auto* aboutQt = new QPushButton(QObject::tr("About Qt"));
    aboutQt->setObjectName(QStringLiteral("AboutQtBtn"));
    QObject::connect(aboutQt, &QPushButton::clicked, &window,
                     [&window] { QMessageBox::aboutQt(&window); });
    auto* close = new QPushButton(QObject::tr("Close"));
    close->setObjectName(QStringLiteral("AboutCloseBtn"));
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(qt, 1);
    buttons->addWidget(aboutQt);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(details);
    layout->addWidget(licence);
    layout->addLayout(buttons);
    close->setFocus();
    return details;
}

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

    QWidget* details = AboutDetails(window);
    const int detailsHeight = details->heightForWidth(AboutWidth) > 0
                                  ? details->heightForWidth(AboutWidth)
                                  : details->sizeHint().height();
    details->setGeometry(0, AboutHeight, AboutWidth, detailsHeight);
    window.SetClientSize(QSize(AboutWidth, AboutHeight + detailsHeight));
    window.show();
    window.activateWindow();
}

} // namespace brastelin
