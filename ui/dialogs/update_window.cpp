#include "ui/dialogs/update_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

namespace brastelin {

namespace {

constexpr QSize ClientSize(360, 250);
constexpr QRect GroupRect(13, 8, 333, 195); // centred: (360 - 333) div 2
constexpr int LabelLeft = 15;
constexpr int ValueLeft = 180;
constexpr int TextRight = 8; // room kept between the texts and the group box's right edge
constexpr std::array<int, 4> LineTops{24, 40, 78, 94};
constexpr QColor StatusColour(69, 69, 69); // the colour value 4539717

// A label that shows page text as text, never as markup, cut to its width with the whole text
// in its tooltip.
QLabel* MakeLine(QWidget* parent, const char* name, int left, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(left, top, GroupRect.width() - TextRight - left, label->sizeHint().height());
    return label;
}

// A tooltip that looks like markup would be shown as rich text, with images from anywhere; the
// text is escaped so that it shows as the characters it is.
void ShowText(QLabel* label, const QString& text) {
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString()
                                    : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 212, 90, 25);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

UpdateWindow::UpdateWindow(const QString& caption, const LanguageTextTable& texts)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("WebUpdateWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(ClientSize);

    auto* group = new QGroupBox(
        QStringLiteral(" ") + texts[LanguageText::DownloadInformation] + QStringLiteral(" "), this);
    group->setGeometry(GroupRect);
    const std::array<const char*, 4> captionNames{"ProductCaption", "FileCaption",
                                                  "YourVersionCaption", "WebVersionCaption"};
    const std::array<const char*, 4> valueNames{"ProductValue", "FileValue", "YourVersionValue",
                                                "WebVersionValue"};
    const std::array<LanguageText, 4> captions{LanguageText::ProductName,
                                               LanguageText::DownloadFileName,
                                               LanguageText::YourVersion, LanguageText::WebVersion};
    for (size_t i = 0; i < LineTops.size(); ++i) {
        QLabel* label = MakeLine(group, captionNames[i], LabelLeft, LineTops[i]);
        label->resize(ValueLeft - LabelLeft, label->height());
        label->setText(texts[captions[i]] + QStringLiteral(":"));
        values_[i] = MakeLine(group, valueNames[i], ValueLeft, LineTops[i]);
    }

    firstStatus_ = MakeLine(group, "FirstStatusLine", LabelLeft, 124);
    QFont bold = firstStatus_->font();
    bold.setPointSize(10);
    bold.setBold(true);
    firstStatus_->setFont(bold);
    firstStatus_->resize(firstStatus_->width(), firstStatus_->sizeHint().height());
    QPalette palette = firstStatus_->palette();
    palette.setColor(QPalette::WindowText, StatusColour);
    firstStatus_->setPalette(palette);
    secondStatus_ = MakeLine(group, "SecondStatusLine", LabelLeft, 144);

    gauge_ = new QProgressBar(group);
    gauge_->setObjectName(QStringLiteral("UpdateGauge"));
    gauge_->setGeometry(8, 165, 316, 16);
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setTextVisible(false);

    download_ = MakeButton(this, "DownloadBtn", texts[LanguageText::Download], 83);
    download_->setEnabled(false); // until a page offers a newer version
    connect(download_, &QPushButton::clicked, this, [this] {
        if (downloadHandler_) {
            downloadHandler_();
        }
    });
    QPushButton* exit = MakeButton(this, "ExitBtn", texts[LanguageText::Exit], 183);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void UpdateWindow::SetUpdateInfo(const QString& product, const QString& file,
                                 const QString& running, const QString& web) {
    const std::array<QString, 4> texts{product, file, running, web};
    for (size_t i = 0; i < texts.size(); ++i) {
        ShowText(values_[i], texts[i]);
    }
}

void UpdateWindow::SetUpdateStatus(const QString& first, const QString& second) {
    ShowText(firstStatus_, first);
    ShowText(secondStatus_, second);
}

UpdateWindow* CreateUpdateWindow(const QString& caption, const LanguageTextTable& texts) {
    auto* window = new UpdateWindow(caption, texts);
    window->move(window->screen()->availableGeometry().center() - window->rect().center());
    window->show();
    return window;
}

} // namespace brastelin
