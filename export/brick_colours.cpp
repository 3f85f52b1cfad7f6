#include "export/brick_colours.h"

#include "export/cielab.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace brastelin {

namespace {

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

bool ReadNumber(std::string_view text, int32_t& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size() && number >= 0;
}

bool ReadColour(std::string_view text, Colour32& colour) {
    if (text.size() != 7 || text[0] != '#') {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, colour, 16);
    colour |= 0xFF000000u;
    return error == std::errc{} && end == text.data() + 7;
}

BrickColour EntryOf(std::string_view line, int lineNumber) {
    const std::vector<std::string_view> fields = Fields(line);
    BrickColour colour;
    if (fields.size() != 4 || fields[0].empty() || !ReadNumber(fields[1], colour.BrickLink) ||
        !ReadNumber(fields[2], colour.LDraw) || !ReadColour(fields[3], colour.Colour)) {
        throw std::runtime_error("Brick colour table, line " + std::to_string(lineNumber) +
                                 ": \"Name,BrickLink,LDraw,#RRGGBB\" expected");
    }
    colour.Name = std::string(fields[0]);
    return colour;
}

} // namespace

std::vector<BrickColour> ParseBrickColours(std::string_view text) {
    std::vector<BrickColour> table;
    bool header = true;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (header) {
            header = false;
            continue;
        }
        BrickColour colour = EntryOf(line, lineNumber);
        for (const BrickColour& earlier : table) {
            if (earlier.BrickLink == colour.BrickLink || earlier.LDraw == colour.LDraw) {
                throw std::runtime_error("Brick colour table, line " + std::to_string(lineNumber) +
                                         ": " + colour.Name + " has the number of " + earlier.Name);
            }
        }
        table.push_back(std::move(colour));
    }
    if (table.empty()) {
        throw std::runtime_error("The brick colour table has no colours");
    }
    return table;
}

const std::vector<BrickColour>& BrickColours() {
    static const std::vector<BrickColour> table = ParseBrickColours(BrickColoursTable());
    return table;
}

const BrickColour* FindBrickColour(int32_t brickLink) {
    for (const BrickColour& colour : BrickColours()) {
        if (colour.BrickLink == brickLink) {
            return &colour;
        }
    }
    return nullptr;
}

const BrickColour& NearestBrickColour(Colour32 colour) {
    const Lab wanted = LabOf(colour);
    const BrickColour* nearest = nullptr;
    double smallest = std::numeric_limits<double>::infinity();
    for (const BrickColour& brick : BrickColours()) {
        const double difference = DeltaE(wanted, LabOf(brick.Colour));
        if (difference < smallest) {
            smallest = difference;
            nearest = &brick;
        }
    }
    return *nearest;
}

} // namespace brastelin
