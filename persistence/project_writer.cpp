#include "persistence/project_writer.h"

#include "engine/palette.h"
#include "persistence/project_elements.h"
#include "persistence/safe_file.h"

namespace brastelin {

namespace {

void AddLine(std::string& text, int level, std::string_view line) {
    text.append(static_cast<size_t>(2 * level), ' ');
    text += line;
    text += "\r\n";
}

std::string Element(std::string_view name, std::string_view value) {
    return "<" + std::string(name) + ">" + std::string(value) + "</" + std::string(name) + ">";
}

std::string ValueText(const ValueElement& element, const ProjectData& project) {
    struct Visitor {
        const ProjectData& project;
        std::string operator()(int32_t ProjectData::*field) const {
            return std::to_string(project.*field);
        }
        std::string operator()(EdgeField) const { return project.Edge ? "True" : "False"; }
        std::string operator()(ColourField colour) const {
            return Color2Hex(project.Colours[colour.Swatch]);
        }
    };
    return std::visit(Visitor{project}, element.Field);
}

// A slot that holds no area colour is written white, the colour a reader gives it.
std::string_view ColourNameOf(int32_t colour) {
    const bool valid = colour >= ColourRed && colour <= ColourBlack;
    return ColourNames[static_cast<size_t>(valid ? colour : ColourWhite)];
}

void AddArea(std::string& text, int32_t number, const ProjectArea& area) {
    AddLine(text, 2, "<area number=\"" + std::to_string(number) + "\">");
    const auto [left, top, right, bottom] = area.Bounds;
    const int32_t values[] = {left, top, right, bottom, area.Size};
    for (size_t i = 0; i < std::size(values); ++i) {
        AddLine(text, 3, Element(AreaValueNames[i], std::to_string(values[i])));
    }
    AddLine(text, 3, Element(AreaValueNames[5], ColourNameOf(area.Colour)));
    AddLine(text, 2, "</area>");
}

} // namespace

std::string ProjectText(const ProjectData& project) {
    std::string text;
    AddLine(text, 0, R"(<?xml version="1.0" encoding="UTF-8"?>)");
    AddLine(text, 0, "<dataset>");
    for (const ValueElement& element : ValueElements) {
        AddLine(text, 1, Element(element.Name, ValueText(element, project)));
    }
    if (project.Seed) {
        AddLine(text, 1, Element(SeedElement, std::to_string(*project.Seed)));
    }
    if (project.Areas.empty()) {
        AddLine(text, 1, "<areas>\r</areas>");
    } else {
        AddLine(text, 1, "<areas>");
        int32_t number = 0;
        for (const ProjectArea& area : project.Areas) {
            AddArea(text, ++number, area);
        }
        AddLine(text, 1, "</areas>");
    }
    AddLine(text, 0, "</dataset>");
    return text;
}

void WriteProjectFile(const std::filesystem::path& file, const ProjectData& project) {
    WriteFileAtomically(file, ProjectText(project));
}

} // namespace brastelin
