#pragma once

#include "engine/painting.h"

#include <array>
#include <cstdint>

namespace brastelin {

// The program's icon is one fixed painting of a few areas, made by the create-painting command
// at this size with a fixed seed.
inline constexpr int32_t IconDesignSize = 512;

// The sizes the desktop looks for in an icon theme.
inline constexpr std::array<int32_t, 9> IconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

// The pen of the icon at a size: the lines keep their share of the picture, but never vanish.
int32_t IconPenWidth(int32_t size);

// The icon painting at size x size pixels: its areas scaled from the design and drawn anew by
// the painting rules, so every line falls on whole pixels and even 16 pixels stay sharp.
Painting IconPainting(int32_t size);

} // namespace brastelin
