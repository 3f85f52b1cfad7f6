#pragma once

#include "engine/paint_settings.h"
#include "engine/palette.h"

#include <QImage>
#include <QSize>
#include <cstdint>

namespace brastelin {

// Everything a variation is made of: the parameters, type, size and palette the window showed
// when it was asked for, and its own seed. Made again from these, it is the same painting.
struct Variation {
    PaintSettings Settings;
    uint8_t PaintType = 1;
    int32_t Width = 0;
    int32_t Height = 0;
    PaletteColours Palette = DefaultPalette;
    uint64_t Seed = 0;
};

// The painting of the variation reduced to fit `box` as the views reduce it, its lines kept
// visible, so that it looks as the painting will in a view; never larger than the painting. A null
// image when the painting cannot be made at its size. Safe to run on any thread.
QImage ThumbnailOf(const Variation& variation, QSize box);

} // namespace brastelin
