#pragma once

#include <QWidget>

namespace brastelin {

// The small window a panel floats in: a tool window over its owner, not resizable, freed once
// it has closed. It says when it is about to close, so whatever it holds can be taken back.
class FloatingWindow : public QWidget {
    Q_OBJECT

public:
    explicit FloatingWindow(QWidget* owner);

    void SetClientSize(QSize size);

signals:
    void Closing();

protected:
    void closeEvent(QCloseEvent* event) override;
};

// A new tool window over the owner, centred on it, with the given caption and client size;
// shown at once when show is set.
FloatingWindow* MakeToolWindow(QWidget& owner, const QString& caption, QSize clientSize,
                               bool show);

} // namespace brastelin
