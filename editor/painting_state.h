#pragma once

#include "engine/paint_settings.h"
#include "engine/palette.h"
#include "engine/rect.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace brastelin {

struct Painting;

// A painting as the history keeps it: the model without its picture, which a whole redraw
// gives back, and the parameters it was made and drawn with, its grid step among them. The
// tables hold slots 0 .. AreaCount only, so a small painting costs little to keep.
struct PaintingState {
    std::vector<Rect> Areas;
    std::vector<int32_t> AreaSizes;
    std::vector<int32_t> AreaColours;
    PaletteColours Palette{};
    int32_t PaintWidth = 0;
    int32_t PaintHeight = 0;
    uint8_t PaintType = 1;
    std::optional<uint64_t> Seed;
    PaintSettings Settings;

    size_t Bytes() const;
};

PaintingState StateOf(const Painting& painting, const PaintSettings& settings);

// The parameters a painting was made with, and the program's options as `options` holds them:
// automatic start and refresh, saving at exit, randomising, the defaults at start, cutting to the
// grid and keeping the layout belong to the user, not to a painting, so a painting coming back
// leaves them alone.
PaintSettings WithOptionsOf(PaintSettings painting, const PaintSettings& options);

// Makes the state the painting on show: its model, and its picture drawn anew at its size.
// Slots above its AreaCount keep what they held, unused.
void RestoreState(Painting& painting, const PaintingState& state);

} // namespace brastelin
