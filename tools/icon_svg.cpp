#include "tools/icon_svg.h"

#include "engine/painting.h"

#include <algorithm>
#include <cstdio>

namespace brastelin {

namespace {

std::string HexColour(Colour32 colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

std::string SvgRect(const Rect& r, Colour32 colour) {
    return "  <rect x=\"" + std::to_string(r.Left) + "\" y=\"" + std::to_string(r.Top) +
           "\" width=\"" + std::to_string(r.Width()) + "\" height=\"" + std::to_string(r.Height()) +
           "\" fill=\"" + HexColour(colour) + "\"/>\n";
}

// What the outline rings leave of an area: a band of half the pen inside it, the odd pen's
// extra line on its top and left, and the painting's border band.
Rect Inside(const Painting& painting, const Rect& area, int pen_width) {
    const int32_t half = pen_width / 2;
    const int32_t odd = pen_width % 2;
    const int32_t border = std::max(half, 1);
    return Rect{std::max(area.Left + half + odd, border), std::max(area.Top + half + odd, border),
                std::min(area.Right - half, painting.PaintWidth - border),
                std::min(area.Bottom - half, painting.PaintHeight - border)};
}

} // namespace

std::string IconSvg(const Painting& painting, int pen_width) {
    const std::string width = std::to_string(painting.PaintWidth);
    const std::string height = std::to_string(painting.PaintHeight);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\" shape-rendering=\"crispEdges\">\n";
    svg += SvgRect(Rect{0, 0, painting.PaintWidth, painting.PaintHeight}, painting.PenColour);
    for (int32_t slot = 1; slot <= painting.AreaCount; ++slot) {
        const Rect inside = Inside(painting, painting.Areas[slot], pen_width);
        if (IsLive(painting.Areas[slot]) && inside.Width() > 0 && inside.Height() > 0) {
            svg += SvgRect(inside, painting.Palette[painting.AreaColours[slot]]);
        }
    }
    return svg + "</svg>\n";
}

} // namespace brastelin
