#include "export/svg_picture.h"

#include "engine/bitmap32.h"
#include "export/colour_rects.h"
#include "export/parts_list.h"
#include "export/safe_file_device.h"
#include "persistence/safe_file.h"

#include <algorithm>
#include <charconv>

namespace brastelin {

namespace {

void Append(std::string& text, int32_t number) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, end);
}

void AppendRect(std::string& text, const Rect& r) {
    text += "<rect x=\"";
    Append(text, r.Left);
    text += "\" y=\"";
    Append(text, r.Top);
    text += "\" width=\"";
    Append(text, r.Width());
    text += "\" height=\"";
    Append(text, r.Height());
    text += "\"/>\n";
}

} // namespace

std::string SvgOf(const Bitmap32& bitmap) {
    ColourRects pieces = SplitIntoColourRects(bitmap, Rect{0, 0, bitmap.Width(), bitmap.Height()});
    std::stable_sort(pieces.Rects.begin(), pieces.Rects.end(),
                     [](const ColourRect& a, const ColourRect& b) { return a.Colour < b.Colour; });
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    Append(text, bitmap.Width());
    text += "\" height=\"";
    Append(text, bitmap.Height());
    text += "\" viewBox=\"0 0 ";
    Append(text, bitmap.Width());
    text += " ";
    Append(text, bitmap.Height());
    // Edges on whole pixels need no smoothing, and smoothing would show seams between pieces.
    text += "\" shape-rendering=\"crispEdges\">\n";
    for (size_t i = 0; i < pieces.Rects.size(); ++i) {
        const Colour32 colour = pieces.Rects[i].Colour;
        if (i == 0 || pieces.Rects[i - 1].Colour != colour) {
            text += (i == 0 ? "" : "</g>\n");
            text += "<g fill=\"" + HexOf(colour) + "\">\n";
        }
        AppendRect(text, pieces.Rects[i].Bounds);
    }
    if (!pieces.Rects.empty()) {
        text += "</g>\n";
    }
    text += "</svg>\n";
    return text;
}

void WriteSvgFile(const std::filesystem::path& file, const Bitmap32& bitmap) {
    RequirePicture(file, bitmap);
    WriteFileAtomically(file, SvgOf(bitmap));
}

} // namespace brastelin
