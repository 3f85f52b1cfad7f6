#pragma once

#include "ui/support/language_texts.h"

#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace brastelin {

// The web-update window: what the update page says, two status lines, the progress gauge and
// the download and exit buttons. A plain window of its own, on top of the others, without
// caption buttons; the exit button closes and frees it.
class UpdateWindow : public QWidget {
    Q_OBJECT

public:
    UpdateWindow(const QString& caption, const LanguageTextTable& texts);

    // Product name, download file name, running version and web version, in the value labels.
    void SetUpdateInfo(const QString& product, const QString& file, const QString& running,
                       const QString& web);
    void SetUpdateStatus(const QString& first, const QString& second);
    // What the download button runs.
    void SetDownloadHandler(std::function<bool()> handler) {
        downloadHandler_ = std::move(handler);
    }

    QProgressBar* Gauge() const { return gauge_; }
    QPushButton* DownloadButton() const { return download_; }

private:
    std::array<QLabel*, 4> values_{};
    QLabel* firstStatus_ = nullptr;
    QLabel* secondStatus_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QPushButton* download_ = nullptr;
    std::function<bool()> downloadHandler_;
};

// Builds and shows a new web-update window, centred on the screen.
UpdateWindow* CreateUpdateWindow(const QString& caption, const LanguageTextTable& texts);

} // namespace brastelin
