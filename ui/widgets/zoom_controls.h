#pragma once

#include <QMetaObject>
#include <QWidget>

class QLabel;

namespace brastelin {

class ImageView;

// The zoom of one image view at a time: the zoom in percent ("ZoomLabel"), "Fit" to show the
// whole picture ("FitBtn") and "1:1" for one picture pixel per screen pixel ("FullBtn").
class ZoomControls : public QWidget {
    Q_OBJECT

public:
    explicit ZoomControls(QWidget* parent = nullptr);

    // The view the controls show and set from now on.
    void SetView(ImageView* view);

private:
    void ShowZoom();

    ImageView* view_ = nullptr;
    QLabel* label_;
    QMetaObject::Connection zoomChanged_;
};

} // namespace brastelin
