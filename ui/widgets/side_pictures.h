#pragma once

#include <QIcon>

namespace brastelin {

// The 48 x 48 pictures of the four side buttons, drawn by the program itself.
enum class SidePicture {
    Quick,       // baseplate studs: "Quick size"
    Size,        // a small painting: "Shape settings"
    Colortuning, // a canvas with its dimension arrows: "Manual size"
    Pref,        // ticked boxes: "General options"
};

inline constexpr int SidePictureSize = 48;

// The picture as an icon that draws itself anew at every size and device pixel ratio it is
// asked for, so it stays sharp on a high-resolution screen.
QIcon SidePictureIcon(SidePicture picture);

} // namespace brastelin
