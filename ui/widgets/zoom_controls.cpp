#include "ui/widgets/zoom_controls.h"

#include "ui/widgets/image_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace brastelin {

ZoomControls::ZoomControls(QWidget* parent) : QWidget(parent), label_(new QLabel) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    label_->setObjectName(QStringLiteral("ZoomLabel"));
    label_->setMinimumWidth(44);
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_->setToolTip(tr("Zoom of the painting in front; Ctrl+plus and Ctrl+minus change it"));
    row->addWidget(label_);
    auto* fit = new QPushButton(tr("Fit"));
    fit->setObjectName(QStringLiteral("FitBtn"));
    fit->setToolTip(tr("Show the whole painting"));
    auto* full = new QPushButton(tr("1:1"));
    full->setObjectName(QStringLiteral("FullBtn"));
    full->setToolTip(tr("Show the painting at its real size, one screen pixel per pixel"));
    for (QPushButton* button : {fit, full}) {
        row->addWidget(button);
    }
    connect(fit, &QPushButton::clicked, this, [this] {
        if (view_) {
            view_->SetAutoFit(true);
        }
    });
    connect(full, &QPushButton::clicked, this, [this] {
        if (view_) {
            view_->SetZoom(100);
        }
    });
}

void ZoomControls::SetView(ImageView* view) {
    disconnect(zoomChanged_);
    view_ = view;
    if (view_) {
        zoomChanged_ = connect(view_, &ImageView::ZoomChanged, this, &ZoomControls::ShowZoom);
    }
    ShowZoom();
}

void ZoomControls::ShowZoom() {
    // Before the first painting there is no zoom to show.
    label_->setText(!view_ || view_->Image().isNull()
                        ? QString()
                        : QString::number(qRound(view_->Zoom())) + '%');
}

} // namespace brastelin
