#pragma once

#include <string>

namespace brastelin {

struct Painting;

// The icon painting as a scalable picture: a line-coloured square with the inside of every area
// on it, exactly the pixels the painting rules draw at the painting's own size.
std::string IconSvg(const Painting& painting, int pen_width);

} // namespace brastelin
