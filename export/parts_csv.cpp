#include "export/parts_csv.h"

#include "export/parts_list.h"
#include "persistence/safe_file.h"

namespace brastelin {

namespace {

void AppendRow(std::string& text, const std::string& first, const std::vector<int64_t>& numbers) {
    text += first;
    for (const int64_t number : numbers) {
        text += "," + std::to_string(number);
    }
    text += "\r\n";
}

std::string Header(const PartsList& parts, const std::string& first) {
    std::string text = first;
    for (const ColourParts& colour : parts.Colours) {
        text += "," + ColourLabel(colour);
    }
    return text + ",Total\r\n";
}

} // namespace

std::string PlateSizeText(int32_t size) {
    const PlateSize& plate = PlateCatalogue[static_cast<size_t>(size)];
    return std::to_string(plate.Narrow) + " x " + std::to_string(plate.Long);
}

std::string ColourLabel(const ColourParts& colour) {
    const std::string hex = HexOf(colour.Colour);
    return colour.Name.empty() ? hex : colour.Name + " (" + hex + ")";
}

std::string PartsCsvOf(const PartsList& parts) {
    const PlateLayout& layout = parts.Layout;
    std::string text = Header(parts, "Baseplate,Row,Column");
    std::vector<int64_t> numbers;
    for (int32_t index = 0; index < layout.PlateCount(); ++index) {
        numbers.clear();
        int64_t total = 0;
        for (const ColourParts& colour : parts.Colours) {
            numbers.push_back(colour.StudsPerPlate[static_cast<size_t>(index)]);
            total += numbers.back();
        }
        numbers.push_back(total);
        AppendRow(text,
                  std::to_string(index + 1) + "," + std::to_string(index / layout.Across + 1) +
                      "," + std::to_string(index % layout.Across + 1),
                  numbers);
    }
    numbers.clear();
    int64_t studs = 0;
    for (const ColourParts& colour : parts.Colours) {
        numbers.push_back(colour.Studs);
        studs += colour.Studs;
    }
    numbers.push_back(studs);
    AppendRow(text, "Total,,", numbers);
    if (!layout.Studs) {
        return text;
    }

    text += "\r\n" + Header(parts, "Plate");
    for (size_t size = 0; size < PlateCatalogue.size(); ++size) {
        numbers.clear();
        int64_t total = 0;
        for (const ColourParts& colour : parts.Colours) {
            numbers.push_back(colour.Plates[size]);
            total += numbers.back();
        }
        numbers.push_back(total);
        AppendRow(text, PlateSizeText(static_cast<int32_t>(size)), numbers);
    }
    numbers.clear();
    for (const ColourParts& colour : parts.Colours) {
        numbers.push_back(colour.PlateTotal);
    }
    numbers.push_back(parts.PlateTotal);
    AppendRow(text, "Total", numbers);
    return text;
}

void WritePartsCsvFile(const std::filesystem::path& file, const PartsList& parts) {
    WriteFileAtomically(file, PartsCsvOf(parts));
}

} // namespace brastelin
