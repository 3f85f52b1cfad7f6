#pragma once

#include <QPixmap>

namespace brastelin {

// The 48 x 48 pictures of the four side buttons, drawn by the program itself.
enum class SidePicture {
    Quick,       // baseplate studs: "Quick size"
    Size,        // a small painting: "Shape settings"
    Colortuning, // a canvas with its dimension arrows: "Manual size"
    Pref,        // ticked boxes: "General options"
};

inline constexpr int SidePictureSize = 48;

QPixmap DrawSidePicture(SidePicture picture);

} // namespace brastelin
