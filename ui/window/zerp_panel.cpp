// ZerpPanel: the painter who lives in the program, his picture and his biography.
#include "export/bitmap_image.h"
#include "ui/widgets/zerp_picture.h"
#include "ui/window/main_window.h"
#include "ui/window/window_parts.h"

#include <QHBoxLayout>

namespace brastelin {

void TForm1::BuildZerpPanel() {
    ZerpPanel = Named(new QWidget(TabHidden), "ZerpPanel");
    auto* layout = new QHBoxLayout(ZerpPanel);
    auto* picture = MakeLabel("BrastelinImg");
    picture->setPixmap(PixelExactPixmap(ZerpPicture(140), ZerpPanel->devicePixelRatio()));
    layout->addWidget(picture);
    auto* biography = MakeLabel(
        "ZerpLbl",
        tr("Zerp Brastelin is the painter who lives in this program. Give him a canvas, a "
           "grid and a few colour shares, and he divides the canvas by straight black lines "
           "into rectangles, fills some of them with red, blue, yellow or black and leaves "
           "the rest white. He works fast, never tires, and never paints the same picture "
           "twice."));
    biography->setWordWrap(true);
    biography->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(biography, 1);
    FixPanelSize(ZerpPanel, QSize(565, 161));
}

} // namespace brastelin
