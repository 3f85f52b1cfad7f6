#include "engine/icon_painting.h"

#include "engine/drawing.h"
#include "engine/paint_settings.h"
#include "engine/seeded_painting.h"

#include <algorithm>

namespace brastelin {

namespace {

constexpr uint64_t IconSeed = 28;

Painting DesignPainting() {
    PaintSettings settings;
    settings.GridSize = 32; // an eight-by-eight grid, so the lines stay apart at 16 pixels
    settings.IterBar = 2;
    settings.WidthBar = IconPenWidth(IconDesignSize);
    settings.RedSpin = 20;
    settings.BlueSpin = 15;
    settings.YellowSpin = 15;
    settings.WhiteSpin = 35;
    settings.BlackSpin = 15;
    settings.CBEdge = true;
    return SeededPainting(settings, IconDesignSize, IconDesignSize, IconSeed);
}

// Maps a design coordinate into a painting of `size` pixels. The division's frame lies half a
// pen inside the painting, and the half pen does not scale as the picture does, so frame maps
// onto frame; shared coordinates stay shared, so neighbours still meet.
int32_t Scaled(int32_t coordinate, int32_t size) {
    const int32_t designInset = IconPenWidth(IconDesignSize) / 2;
    const int32_t inset = IconPenWidth(size) / 2;
    const int32_t designSpan = IconDesignSize - 2 * designInset;
    const int32_t span = size - 2 * inset;
    return inset + (2 * (coordinate - designInset) * span + designSpan) / (2 * designSpan);
}

} // namespace

int32_t IconPenWidth(int32_t size) {
    return std::max(1, (size * 3 + 64) / 128);
}

Painting IconPainting(int32_t size) {
    Painting painting = DesignPainting();
    painting.PaintWidth = size;
    painting.PaintHeight = size;
    painting.PaintBitmap.Resize(size, size);
    painting.PaintBitmap.Clear(painting.Palette[ColourWhite]);
    for (int32_t slot = 0; slot <= painting.AreaCount; ++slot) {
        Rect& area = painting.Areas[slot];
        if (!IsLive(area)) {
            continue;
        }
        area = Rect{Scaled(area.Left, size), Scaled(area.Top, size), Scaled(area.Right, size),
                    Scaled(area.Bottom, size)};
        if (slot > 0) {
            FillArea(painting, slot, painting.AreaColours[slot]);
        }
    }
    painting.PenColour = painting.Palette[ColourLine];
    DrawOutlines(painting, IconPenWidth(size));
    return painting;
}

} // namespace brastelin
