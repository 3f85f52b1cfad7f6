#pragma once

#include <QWidget>

namespace brastelin {

// The small window a panel floats in: a tool window over its owner, not resizable, freed once
// it has closed; Esc closes it. It stays above its owner only, so the owner's dialogs and
// message boxes come up in front of it. It says when it is about to close, so whatever it
// holds can be taken back.
class FloatingWindow : public QWidget {
    Q_OBJECT

public:
    explicit FloatingWindow(QWidget* owner);

    void SetClientSize(QSize size);
    // Moves the window, frame included, inside the free area of its screen.
    void KeepOnScreen();

signals:
    void Closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A new tool window over the owner, centred on it, with the given caption and client size;
// shown at once when show is set.
FloatingWindow* MakeToolWindow(QWidget& owner, const QString& caption, QSize clientSize, bool show);

} // namespace brastelin
