#include "ui/dialogs/variations_window.h"

#include "ui/widgets/variation_tile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace brastelin {

namespace {

// The largest thumbnail, in logical pixels: a 1200 x 800 painting fills it.
constexpr QSize ThumbnailBox(192, 128);

} // namespace

VariationsWindow::VariationsWindow(std::function<Variation()> next, QWidget* parent)
    : QDialog(parent), next_(std::move(next)) {
    setObjectName(QStringLiteral("VariationsWindow"));
    setWindowTitle(tr("Variations"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* hint = new QLabel(tr("Click a painting, or press Enter on it, to make it the "
                               "window's painting. Undo takes it back."));
    hint->setWordWrap(true);

    auto* batches = new QWidget;
    Batches = new QVBoxLayout(batches);
    Batches->addStretch();
    Gallery = new QScrollArea;
    Gallery->setObjectName(QStringLiteral("Gallery"));
    Gallery->setAccessibleName(windowTitle());
    Gallery->setWidgetResizable(true);
    Gallery->setWidget(batches);

    auto* MoreBtn = new QPushButton(tr("More"));
    MoreBtn->setObjectName(QStringLiteral("MoreBtn"));
    MoreBtn->setAutoDefault(false);
    MoreBtn->setToolTip(tr("Twelve more paintings with the parameters as they are now"));
    connect(MoreBtn, &QPushButton::clicked, this, &VariationsWindow::MakeMore);
    auto* CloseBtn = new QPushButton(tr("Close"));
    CloseBtn->setAutoDefault(false);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MoreBtn);
    buttons->addStretch();
    buttons->addWidget(CloseBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(Gallery, 1);
    layout->addLayout(buttons);

    MakeMore();
    // Room for the first batch, every column and row of it.
    const QSize batch = batches->sizeHint();
    const int frame = 2 * Gallery->frameWidth();
    Gallery->setMinimumWidth(batch.width() + Gallery->verticalScrollBar()->sizeHint().width() +
                             frame);
    resize(sizeHint().width(),
           sizeHint().height() - Gallery->sizeHint().height() + batch.height() + frame);
}

VariationsWindow::~VariationsWindow() {
    // Nothing made after this is wanted; what is being made is waited for, since it reports
    // back to this window.
    pool_.clear();
    pool_.waitForDone();
}

void VariationsWindow::MakeMore() {
    auto* batch = new QWidget;
    auto* grid = new QGridLayout(batch);
    grid->setContentsMargins(0, 0, 0, 0);
    const qreal ratio = devicePixelRatioF();
    const QSize deviceBox = ThumbnailBox * ratio;
    std::vector<VariationTile*> made;
    for (int i = 0; i < BatchSize; ++i) {
        const Variation variation = next_();
        auto* tile = new VariationTile(tr("Seed %1").arg(variation.Seed), ThumbnailBox);
        grid->addWidget(tile, i / Columns, i % Columns, Qt::AlignCenter);
        connect(tile, &VariationTile::Chosen, this, [this, variation] { emit Chosen(variation); });
        connect(tile, &VariationTile::ArrowPressed, this,
                [this, tile](int key) { MoveFocus(tile, key); });
        made.push_back(tile);
        ++pending_;
        pool_.start([this, tile, variation, deviceBox, ratio] {
            QImage thumbnail = ThumbnailOf(variation, deviceBox);
            thumbnail.setDevicePixelRatio(ratio);
            QMetaObject::invokeMethod(
                this,
                [this, tile, thumbnail] {
                    tile->SetThumbnail(thumbnail);
                    --pending_;
                },
                Qt::QueuedConnection);
        });
    }
    grid->setColumnStretch(Columns, 1);
    Batches->insertWidget(0, batch);
    tiles_.insert(tiles_.begin(), made.begin(), made.end());
    Gallery->verticalScrollBar()->setValue(0);
    made.front()->setFocus();
}

// In the order the tiles are shown, row by row: every batch fills whole rows.
void VariationsWindow::MoveFocus(VariationTile* from, int key) {
    const auto at = std::find(tiles_.begin(), tiles_.end(), from) - tiles_.begin();
    const auto step = key == Qt::Key_Left    ? -1
                      : key == Qt::Key_Right ? 1
                      : key == Qt::Key_Up    ? -Columns
                                             : Columns;
    const auto to = at + step;
    if (to < 0 || to >= std::ssize(tiles_)) {
        return;
    }
    VariationTile* tile = tiles_[static_cast<size_t>(to)];
    tile->setFocus(Qt::OtherFocusReason);
    Gallery->ensureWidgetVisible(tile);
}

} // namespace brastelin
