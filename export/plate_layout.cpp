#include "export/plate_layout.h"

#include "engine/baseplate_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brastelin {

Rect PlateLayout::PlateRect(int32_t index) const {
    const int32_t left = index % Across * PlateWidth;
    const int32_t top = index / Across * PlateHeight;
    return Rect{left, top, std::min(left + PlateWidth, PaintWidth),
                std::min(top + PlateHeight, PaintHeight)};
}

PlateLayout LayoutOf(int plateItem, int32_t paintWidth, int32_t paintHeight) {
    const Baseplate& plate = BaseplateFor(plateItem);
    PlateLayout layout;
    layout.PaintWidth = std::max(paintWidth, 0);
    layout.PaintHeight = std::max(paintHeight, 0);
    layout.HasBaseplates = &plate != &BaseplateFor(NoBaseplate);
    if (!layout.HasBaseplates) {
        layout.PlateWidth = std::max(layout.PaintWidth, 1);
        layout.PlateHeight = std::max(layout.PaintHeight, 1);
    } else {
        layout.PlateWidth = plate.Horizontal;
        layout.PlateHeight = plate.Vertical;
        layout.Studs = plate.Studs;
    }
    layout.Across = (layout.PaintWidth + layout.PlateWidth - 1) / layout.PlateWidth;
    layout.Down = (layout.PaintHeight + layout.PlateHeight - 1) / layout.PlateHeight;
    return layout;
}

void RequireStudBaseplates(const std::filesystem::path& file, const PlateLayout& layout,
                           std::string_view what) {
    if (!layout.Studs) {
        throw std::runtime_error("Cannot write \"" + file.string() + "\": " + std::string(what) +
                                 " needs stud baseplates; choose 32 x 32 or 48 x 48 studs");
    }
}

} // namespace brastelin
