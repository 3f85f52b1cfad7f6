#pragma once

#include "engine/palette.h"
#include "persistence/brick_choices.h"

#include <QWidget>

namespace brastelin {

struct PartsList;

// The brick colour each colour of a painting is built in, swatch beside swatch, with a list for
// each palette colour to choose another or go back to the nearest. A colour the palette does not
// hold keeps the nearest.
class BrickColourTable : public QWidget {
    Q_OBJECT

public:
    BrickColourTable(const PartsList& parts, const PaletteColours& palette,
                     const BrickChoices& choices, QWidget* parent = nullptr);

    const BrickChoices& Choices() const { return choices_; }

private:
    BrickChoices choices_;
};

} // namespace brastelin
