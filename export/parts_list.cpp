#include "export/parts_list.h"

#include "engine/bitmap32.h"
#include "export/brick_colour_map.h"
#include "export/colour_rects.h"

#include <algorithm>
#include <cstdio>

namespace brastelin {

namespace {

// Palette order, foreign colours last.
int32_t PaletteRank(Colour32 colour, const PaletteColours& palette) {
    const int32_t index = PaletteIndexOf(colour, palette);
    return index > 0 ? index : PaletteSize + 1;
}

class PartsCounter {
public:
    explicit PartsCounter(PartsList& parts) : parts_(parts) {}

    ColourParts& For(Colour32 colour) {
        if (last_ != nullptr && last_->Colour == colour) {
            return *last_;
        }
        auto found = std::find_if(parts_.Colours.begin(), parts_.Colours.end(),
                                  [&](const ColourParts& c) { return c.Colour == colour; });
        if (found == parts_.Colours.end()) {
            ColourParts added;
            added.Colour = colour;
            added.StudsPerPlate.assign(static_cast<size_t>(parts_.Layout.PlateCount()), 0);
            parts_.Colours.push_back(std::move(added));
            found = parts_.Colours.end() - 1;
        }
        last_ = &*found;
        return *last_;
    }

private:
    PartsList& parts_;
    ColourParts* last_ = nullptr;
};

} // namespace

int32_t PaletteIndexOf(Colour32 colour, const PaletteColours& palette) {
    for (int32_t n = 1; n <= PaletteSize; ++n) {
        if (OpaqueColour(palette[n]) == OpaqueColour(colour)) {
            return n;
        }
    }
    return 0;
}

std::string ColourNameOf(Colour32 colour, const PaletteColours& palette) {
    const int32_t rank = PaletteRank(OpaqueColour(colour), palette);
    if (rank == ColourLine) {
        return "Line colour";
    }
    return rank <= PaletteSize ? std::string(ColourNames[rank]) : std::string();
}

std::string HexOf(Colour32 colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFFu);
    return text;
}

PlateCover CoverBaseplate(const Bitmap32& bitmap, const Rect& baseplate) {
    const ColourRects rects = SplitIntoColourRects(bitmap, baseplate);
    PlateCover cover;
    for (const ColourRect& rect : rects.Rects) {
        CoverRectangle(rect.Bounds, cover.Plates);
        cover.Colours.resize(cover.Plates.size(), rect.Colour);
    }
    return cover;
}

PartsList MakePartsList(const Bitmap32& bitmap, const PaletteColours& palette,
                        const PlateLayout& layout, const BrickChoices& choices) {
    PartsList parts;
    parts.Layout = layout;
    PartsCounter counter(parts);
    for (int32_t index = 0; index < layout.PlateCount(); ++index) {
        const auto addStuds = [&](ColourParts& colour, const Rect& r) {
            const int64_t surface = int64_t{r.Width()} * r.Height();
            colour.Studs += surface;
            colour.StudsPerPlate[static_cast<size_t>(index)] += surface;
        };
        const Rect baseplate = layout.PlateRect(index);
        if (!layout.Studs) {
            for (const ColourRect& rect : SplitIntoColourRects(bitmap, baseplate).Rects) {
                addStuds(counter.For(rect.Colour), rect.Bounds);
            }
            continue;
        }
        PlateCover cover = CoverBaseplate(bitmap, baseplate);
        for (size_t k = 0; k < cover.Plates.size(); ++k) {
            ColourParts& colour = counter.For(cover.Colours[k]);
            addStuds(colour, cover.Plates[k].Bounds);
            ++colour.Plates[static_cast<size_t>(cover.Plates[k].Size)];
            ++colour.PlateTotal;
        }
        parts.Covers.push_back(std::move(cover));
    }
    const BrickColourMap bricks(palette, choices);
    for (ColourParts& colour : parts.Colours) {
        colour.Name = ColourNameOf(colour.Colour, palette);
        colour.Brick = bricks.For(colour.Colour);
        parts.PlateTotal += colour.PlateTotal;
    }
    std::stable_sort(parts.Colours.begin(), parts.Colours.end(),
                     [&](const ColourParts& a, const ColourParts& b) {
                         const int32_t ra = PaletteRank(a.Colour, palette);
                         const int32_t rb = PaletteRank(b.Colour, palette);
                         return ra != rb ? ra < rb : a.Colour < b.Colour;
                     });
    return parts;
}

const ColourParts& PartsOf(const PartsList& parts, Colour32 colour) {
    return *std::find_if(parts.Colours.begin(), parts.Colours.end(),
                         [&](const ColourParts& c) { return c.Colour == colour; });
}

} // namespace brastelin
