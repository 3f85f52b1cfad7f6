#include "export/ldraw_model.h"

#include "export/parts_list.h"
#include "persistence/safe_file.h"

#include <algorithm>

namespace brastelin {

namespace {

// One part at (x, y, z), lengthwise along x or, turned a quarter about y, along z.
void AppendPart(std::string& text, int32_t colour, int32_t x, int32_t y, int32_t z, bool turned,
                std::string_view part) {
    text += "1 " + std::to_string(colour) + " " + std::to_string(x) + " " + std::to_string(y) +
            " " + std::to_string(z) + (turned ? " 0 0 1 0 1 0 -1 0 0 " : " 1 0 0 0 1 0 0 0 1 ") +
            std::string(part) + ".dat\r\n";
}

// A name on a line of its own: control characters would end the line or garble it.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return text;
}

} // namespace

std::string LDrawModelOf(const PartsList& parts, const std::string& name) {
    const PlateLayout& layout = parts.Layout;
    const std::string title = OneLine(name);
    std::string text = "0 " + title + "\r\n";
    text += "0 Name: " + title + ".ldr\r\n";
    text += "0 Author: Brastelin\r\n";
    text += "0 // A painting of " + std::to_string(layout.PaintWidth) + " x " +
            std::to_string(layout.PaintHeight) + " studs on " + std::to_string(layout.Across) +
            " x " + std::to_string(layout.Down) + " baseplates, " +
            std::to_string(parts.PlateTotal) + " plates\r\n";
    const std::string_view baseplate = BaseplatePartNumber(layout.PlateWidth, layout.PlateHeight);
    const int32_t baseplateColour = FindBrickColour(BaseplateBrickLinkColour)->LDraw;
    for (size_t index = 0; index < parts.Covers.size(); ++index) {
        const int32_t left = static_cast<int32_t>(index) % layout.Across * layout.PlateWidth;
        const int32_t top = static_cast<int32_t>(index) / layout.Across * layout.PlateHeight;
        text += "0 // Baseplate " + std::to_string(index + 1) + "\r\n";
        AppendPart(text, baseplateColour, (2 * left + layout.PlateWidth) * LDrawStud / 2, 0,
                   -(2 * top + layout.PlateHeight) * LDrawStud / 2, false, baseplate);
        const PlateCover& cover = parts.Covers[index];
        for (size_t k = 0; k < cover.Plates.size(); ++k) {
            const Rect& r = cover.Plates[k].Bounds;
            AppendPart(text, PartsOf(parts, cover.Colours[k]).Brick.LDraw,
                       (r.Left + r.Right) * LDrawStud / 2, -LDrawPlateHeight,
                       -(r.Top + r.Bottom) * LDrawStud / 2, r.Height() > r.Width(),
                       PlatePartNumbers[cover.Plates[k].Size]);
        }
        text += "0 STEP\r\n";
    }
    return text;
}

void WriteLDrawFile(const std::filesystem::path& file, const PartsList& parts) {
    RequireStudBaseplates(file, parts.Layout, "a model");
    WriteFileAtomically(file, LDrawModelOf(parts, file.stem().string()));
}

} // namespace brastelin
