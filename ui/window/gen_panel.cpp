// GenPanel, " General options and settings": the start-up, refresh, merge and edge options,
// and the colour the lines are drawn in.
#include "ui/widgets/swatch.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace brastelin {

void TForm1::BuildGenPanel() {
    QGroupBox* group = MakePanel(GenPanel, "GenPanel", " General options and settings", TabOptions);
    auto* layout = new QVBoxLayout(group);
    for (const ParameterControls::Made& box : parameters_.Make(ParameterPlace::GenPanel)) {
        layout->addWidget(box.Control);
    }
    auto* lineColour = new QHBoxLayout;
    // Shape6: the line colour, chosen as the palette's colours are.
    Swatch* shape = Named(new Swatch(Qt::black), "Shape6");
    Shapes[ColourLine] = shape;
    shape->setFixedSize(24, 16);
    connect(shape, &Swatch::Pressed, this, [this, shape] { SetPaintColours(shape); });
    lineColour->addWidget(shape);
    lineColour->addWidget(new QLabel(tr("Line colour")));
    lineColour->addStretch();
    layout->addLayout(lineColour);
    FixPanelSize(GenPanel, QSize(218, 271));
}

} // namespace brastelin
