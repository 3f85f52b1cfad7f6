#include "ui/dialogs/brick_colour_table.h"

#include "export/brick_colours.h"
#include "export/parts_list.h"
#include "ui/dialogs/colour_label.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace brastelin {

namespace {

// A framed swatch of the colour, as tall as a line of text.
QPixmap SwatchOf(Colour32 colour, int side) {
    QPixmap swatch(side * 2, side);
    swatch.fill(QColor::fromRgb(colour | 0xFF000000u));
    QPainter painter(&swatch);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
    return swatch;
}

QString ItemText(const BrickColour& brick) {
    return QStringLiteral("%1 (%2 / %3)")
        .arg(QString::fromStdString(brick.Name))
        .arg(brick.BrickLink)
        .arg(brick.LDraw);
}

} // namespace

BrickColourTable::BrickColourTable(const PartsList& parts, const PaletteColours& palette,
                                   const BrickChoices& choices, QWidget* parent)
    : QWidget(parent), choices_(choices) {
    setObjectName(QStringLiteral("BrickColours"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("Colour")), 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Brick colour (BrickLink / LDraw)")), 0, 3, 1, 2);
    const int side = fontMetrics().height();
    int row = 1;
    for (const ColourParts& colour : parts.Colours) {
        const int index = PaletteIndexOf(colour.Colour, palette);
        auto* painted = new QLabel;
        painted->setPixmap(SwatchOf(colour.Colour, side));
        auto* brickSwatch = new QLabel;
        brickSwatch->setObjectName(QStringLiteral("BrickSwatch%1").arg(row));
        brickSwatch->setPixmap(SwatchOf(colour.Brick.Colour, side));
        auto* list = new QComboBox;
        list->setObjectName(QStringLiteral("BrickColour%1").arg(row));
        const BrickColour& nearest = NearestBrickColour(colour.Colour);
        list->addItem(QIcon(SwatchOf(nearest.Colour, side)),
                      tr("Nearest: %1").arg(ItemText(nearest)), 0);
        for (const BrickColour& brick : BrickColours()) {
            list->addItem(QIcon(SwatchOf(brick.Colour, side)), ItemText(brick), brick.BrickLink);
        }
        list->setCurrentIndex(
            index > 0 && choices_[index] > 0 ? std::max(0, list->findData(choices_[index])) : 0);
        // Only a palette colour has a choice to keep; the others are whatever they are nearest.
        list->setEnabled(index > 0);
        connect(list, &QComboBox::currentIndexChanged, this, [=, this](int item) {
            choices_[index] = list->itemData(item).toInt();
            const BrickColour* chosen = FindBrickColour(choices_[index]);
            brickSwatch->setPixmap(SwatchOf((chosen != nullptr ? *chosen : nearest).Colour, side));
        });
        grid->addWidget(painted, row, 0);
        grid->addWidget(new QLabel(ShownColourLabel(colour)), row, 1);
        grid->addWidget(new QLabel(QStringLiteral("\u2192")), row, 2);
        grid->addWidget(brickSwatch, row, 3);
        grid->addWidget(list, row, 4);
        ++row;
    }
    grid->setColumnStretch(4, 1);
}

} // namespace brastelin
