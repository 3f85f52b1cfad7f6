// Tools > Variations…: a gallery of new paintings of the parameters as they stand, each from a
// seed of the window's series; the one chosen becomes the window's painting, as a step of the
// history, with the parameters it was made with.
#include "ui/dialogs/variations_window.h"
#include "ui/window/main_window.h"

namespace brastelin {

// Asked again, the open gallery comes to the front with a batch of the parameters as they
// now stand.
void TForm1::ShowVariations() {
    if (VariationsForm) {
        VariationsForm->MakeMore();
        VariationsForm->raise();
        VariationsForm->activateWindow();
        return;
    }
    VariationsForm = new VariationsWindow([this] { return NextVariation(); }, this);
    connect(VariationsForm, &VariationsWindow::Chosen, this, &TForm1::AdoptVariation);
    VariationsForm->show();
}

Variation TForm1::NextVariation() {
    Variation variation;
    variation.Settings = CurrentSettings();
    variation.PaintType = PaintTypeShown();
    variation.Width = PaintWidth;
    variation.Height = PaintHeight;
    variation.Palette = PaletteShown();
    variation.Seed = NewSeed(random_);
    return variation;
}

// The controls take what the variation was made of, though they may have moved on since, and
// its seed then paints exactly the painting of its thumbnail.
void TForm1::AdoptVariation(const Variation& variation) {
    SizeUpdating = true;
    PaintWidth = variation.Width;
    PaintHeight = variation.Height;
    ShowParametersOf(variation.Settings, variation.Palette, variation.PaintType);
    SizeUpdating = false;
    SetSizeLabels();
    PaintSeed(variation.Seed);
}

} // namespace brastelin
