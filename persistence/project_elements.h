#pragma once

#include "persistence/project_data.h"

#include <array>
#include <string_view>
#include <variant>

namespace brastelin {

// The 25 value elements of a project file in the order they are written, each with the field
// of ProjectData it holds: a whole number, the edge flag, or swatch colour n.
struct EdgeField {};
struct ColourField {
    int Swatch;
};
struct ValueElement {
    std::string_view Name;
    std::variant<int32_t ProjectData::*, EdgeField, ColourField> Field;
};

using P = ProjectData;
inline constexpr std::array<ValueElement, 25> ValueElements{{
    {"type", &P::Type},           {"width", &P::Width},
    {"height", &P::Height},       {"edge", EdgeField{}},
    {"gridwidth", &P::GridWidth}, {"minimum", &P::Minimum},
    {"penwidth", &P::PenWidth},   {"iterations", &P::Iterations},
    {"horplates", &P::HorPlates}, {"verplates", &P::VerPlates},
    {"cell", &P::Cell},           {"colour1", ColourField{1}},
    {"colour2", ColourField{2}},  {"colour3", ColourField{3}},
    {"colour4", ColourField{4}},  {"colour5", ColourField{5}},
    {"colour6", ColourField{6}},  {"red", &P::Red},
    {"blue", &P::Blue},           {"yellow", &P::Yellow},
    {"white", &P::White},         {"black", &P::Black},
    {"horz", &P::Horz},           {"vert", &P::Vert},
    {"baseplate", &P::Baseplate},
}};

// The painting's seed, after the value elements: optional, since readers of the format pass
// over children they do not know and older files lack it.
inline constexpr std::string_view SeedElement = "seed";

// The names of an area's six values, in the order they are written and read.
inline constexpr std::array<std::string_view, 6> AreaValueNames{"left",   "top",  "right",
                                                                "bottom", "size", "color"};

} // namespace brastelin
