#pragma once

#include "ui/dialogs/variation.h"

#include <QDialog>
#include <QThreadPool>
#include <functional>
#include <vector>

class QScrollArea;
class QVBoxLayout;

namespace brastelin {

class VariationTile;

// Tools > "Variations…": a gallery of new paintings made with the window's parameters, each
// with its seed under it. They are made in the background on every core and appear as they
// are ready; "More" adds another batch above the older ones. Clicking one, or Enter on the
// focused one (the arrow keys move), offers it to the window as its painting.
class VariationsWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int BatchSize = 12;
    static constexpr int Columns = 4;

    // `next` gives what the next variation is made of: the window's parameters as they stand,
    // with a new seed.
    VariationsWindow(std::function<Variation()> next, QWidget* parent = nullptr);
    ~VariationsWindow() override;

    // A batch of new variations above the older ones, the first of them focused.
    void MakeMore();
    // How many of the variations asked for are still being made.
    int Pending() const { return pending_; }
    // Newest first, as shown.
    const std::vector<VariationTile*>& Tiles() const { return tiles_; }

signals:
    void Chosen(const Variation& variation);

private:
    void MoveFocus(VariationTile* from, int key);

    std::function<Variation()> next_;
    QScrollArea* Gallery = nullptr;
    QVBoxLayout* Batches = nullptr; // one grid of tiles per batch, the newest at the top
    std::vector<VariationTile*> tiles_;
    int pending_ = 0;
    QThreadPool pool_; // its own, so closing waits for nothing but these
};

} // namespace brastelin
