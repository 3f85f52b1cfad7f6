#include "export/wanted_list.h"

#include "export/parts_list.h"
#include "persistence/safe_file.h"

#include <map>
#include <utility>

namespace brastelin {

namespace {

void AppendItem(std::string& text, std::string_view part, int32_t colour, int64_t quantity) {
    text += "  <ITEM>\r\n    <ITEMTYPE>P</ITEMTYPE>\r\n";
    text += "    <ITEMID>" + std::string(part) + "</ITEMID>\r\n";
    text += "    <COLOR>" + std::to_string(colour) + "</COLOR>\r\n";
    text += "    <MINQTY>" + std::to_string(quantity) + "</MINQTY>\r\n";
    text += "  </ITEM>\r\n";
}

} // namespace

std::string WantedListOf(const PartsList& parts, bool withBaseplates) {
    std::string text = "<INVENTORY>\r\n";
    const PlateLayout& layout = parts.Layout;
    if (withBaseplates && layout.Studs) {
        AppendItem(text, BaseplatePartNumber(layout.PlateWidth, layout.PlateHeight),
                   BaseplateBrickLinkColour, layout.PlateCount());
    }
    // (catalogue entry, brick colour number) -> plates
    std::map<std::pair<size_t, int32_t>, int64_t> plates;
    for (const ColourParts& colour : parts.Colours) {
        const int32_t brick = colour.Brick.BrickLink;
        for (size_t size = 0; size < PlateCatalogue.size(); ++size) {
            if (colour.Plates[size] > 0) {
                plates[{size, brick}] += colour.Plates[size];
            }
        }
    }
    for (const auto& [item, quantity] : plates) {
        AppendItem(text, PlatePartNumbers[item.first], item.second, quantity);
    }
    return text + "</INVENTORY>\r\n";
}

void WriteWantedListFile(const std::filesystem::path& file, const PartsList& parts,
                         bool withBaseplates) {
    RequireStudBaseplates(file, parts.Layout, "a wanted list");
    WriteFileAtomically(file, WantedListOf(parts, withBaseplates));
}

} // namespace brastelin
