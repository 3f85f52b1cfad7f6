#include "persistence/project_reader.h"

#include "engine/overlapping_areas.h"
#include "engine/painting.h"
#include "persistence/ascii_text.h"
#include "persistence/errors.h"
#include "persistence/parameter_ranges.h"
#include "persistence/project_elements.h"
#include "persistence/safe_file.h"
#include "persistence/whole_number.h"

#include <pugixml.hpp>

namespace brastelin {

namespace {

constexpr std::string_view LineBlanks = " \t\r\n";

// A painting no smaller than a pixel and no larger than the program can make.
constexpr Range ProjectSideRange{1, PaintSideRange.Max};

std::string Tag(std::string_view name) {
    return "<" + std::string(name) + ">";
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

class ProjectParser {
public:
    ProjectParser(std::string_view text, const std::string& fileName)
        : text_(text), fileName_(fileName) {}

    ProjectData Parse() {
        const pugi::xml_node root = ParseDocument();
        ProjectData project;
        for (const ValueElement& element : ValueElements) {
            ReadValue(root, element, project);
        }
        RequireSide("width", project.Width);
        RequireSide("height", project.Height);
        ReadSeed(root, project);
        ReadAreas(Child(root, "areas"), project);
        RequireNoOverlap(project);
        return project;
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw FileFormatError("Cannot read the project \"" + fileName_ + "\": " + problem);
    }

    // "line L, column C" of a byte of the text; an offset past its end is the end.
    std::string Place(ptrdiff_t offset) const {
        const std::string_view before = text_.substr(
            0, std::min(static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)), text_.size()));
        const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
        const size_t column = before.size() - (before.rfind('\n') + 1) + 1;
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    pugi::xml_node ParseDocument() {
        // The parser takes a NUL for the end of the text and then reports some later place.
        if (const size_t nul = text_.find('\0'); nul != std::string_view::npos) {
            Fail("it is not well-formed XML (" + Place(static_cast<ptrdiff_t>(nul)) +
                 ": a NUL byte, which XML does not allow)");
        }
        // Declarations and text at the top level are kept as nodes, so that what the parser
        // would pass over in silence can be refused.
        const pugi::xml_parse_result result = document_.load_buffer(
            text_.data(), text_.size(),
            pugi::parse_default | pugi::parse_declaration | pugi::parse_fragment);
        if (!result) {
            Fail("it is not well-formed XML (" + Place(result.offset) + ": " +
                 result.description() + ")");
        }
        const pugi::xml_node root = RootOf(document_);
        RequireSingleAttributes(root);
        return root;
    }

    // The one element at the top, <dataset>, with nothing but a declaration before it and
    // comments around it.
    pugi::xml_node RootOf(const pugi::xml_document& document) const {
        pugi::xml_node root;
        for (pugi::xml_node node : document.children()) {
            const std::string place = Place(node.offset_debug());
            if (node.type() == pugi::node_declaration && node != document.first_child()) {
                Fail("it is not well-formed XML (" + place +
                     ": an XML declaration that is not at the start)");
            }
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
                Fail("it is not well-formed XML (" + place + ": text outside the root element)");
            }
            if (node.type() == pugi::node_element && root) {
                Fail("it is not well-formed XML (" + place + ": " + Tag(node.name()) +
                     " after the root element)");
            }
            if (node.type() == pugi::node_element) {
                root = node;
            }
        }
        if (!root) {
            Fail("it is not well-formed XML (no root element)");
        }
        if (!SameNameIgnoringCase(root.name(), "dataset")) {
            Fail("the root element (" + Place(root.offset_debug()) + ") is " + Tag(root.name()) +
                 "; a project's is <dataset>");
        }
        return root;
    }

    // XML allows an attribute once per element; the parser does not check.
    void RequireSingleAttributes(pugi::xml_node element) const {
        for (pugi::xml_attribute attribute : element.attributes()) {
            for (pugi::xml_attribute later = attribute.next_attribute(); later;
                 later = later.next_attribute()) {
                if (std::string_view(attribute.name()) == later.name()) {
                    Fail("it is not well-formed XML (" + Place(element.offset_debug()) + ": " +
                         Tag(element.name()) + " has the attribute " + attribute.name() +
                         " twice)");
                }
            }
        }
        for (pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) {
                RequireSingleAttributes(child);
            }
        }
    }

    // The first child element of that name, in any case, or none.
    static pugi::xml_node FindChild(pugi::xml_node parent, std::string_view name) {
        for (pugi::xml_node child : parent.children()) {
            if (child.type() == pugi::node_element && SameNameIgnoringCase(child.name(), name)) {
                return child;
            }
        }
        return {};
    }

    pugi::xml_node Child(pugi::xml_node parent, std::string_view name) const {
        const pugi::xml_node child = FindChild(parent, name);
        if (!child) {
            Fail("the element " + Tag(name) + " is missing");
        }
        return child;
    }

    // All of a value element's text: a comment or a CDATA section may split it into pieces.
    // An element inside would be passed over, and the value read from what is around it.
    std::string TextOf(pugi::xml_node element) const {
        std::string text;
        for (pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                text += child.value();
            } else if (child.type() == pugi::node_element) {
                Fail(Tag(element.name()) + " (" + Place(child.offset_debug()) + ") holds " +
                     Tag(child.name()) + "; only a value belongs there");
            }
        }
        return text;
    }

    int32_t WholeNumber(pugi::xml_node element, const std::string& where) const {
        const std::string text = TextOf(element);
        const auto number = ParseWholeNumber(text);
        if (!number) {
            Fail(where + " holds " + Quoted(text) + ", which is not a whole number");
        }
        return *number;
    }

    void ReadValue(pugi::xml_node root, const ValueElement& element, ProjectData& project) const {
        const pugi::xml_node node = Child(root, element.Name);
        const std::string where = Tag(element.Name);
        if (const auto field = std::get_if<int32_t ProjectData::*>(&element.Field)) {
            project.*(*field) = WholeNumber(node, where);
        } else if (const auto colour = std::get_if<ColourField>(&element.Field)) {
            const std::string text = TextOf(node);
            try {
                project.Colours[colour->Swatch] = Hex2Color(TrimmedOf(text, LineBlanks));
            } catch (const ColourTextError& error) {
                Fail(where + ": " + error.what());
            }
        } else {
            project.Edge = EdgeOf(TextOf(node), where);
        }
    }

    // A file without a seed is as sound as one with it.
    void ReadSeed(pugi::xml_node root, ProjectData& project) const {
        const pugi::xml_node node = FindChild(root, SeedElement);
        if (!node) {
            return;
        }
        const std::string text = TextOf(node);
        project.Seed = ParseSeed(text);
        if (!project.Seed) {
            Fail(Tag(SeedElement) + " holds " + Quoted(text) +
                 "; a seed is a whole number from 0 to " + std::to_string(UINT64_MAX));
        }
    }

    bool EdgeOf(std::string_view text, const std::string& where) const {
        if (!text.empty() && std::string_view("TtYy1").find(text.front()) != text.npos) {
            return true;
        }
        if (!text.empty() && std::string_view("FfNn0").find(text.front()) != text.npos) {
            return false;
        }
        Fail(where + " holds " + Quoted(text) + "; True or False expected");
    }

    void RequireSide(std::string_view name, int32_t side) const {
        if (!ProjectSideRange.Contains(side)) {
            Fail(Tag(name) + " is " + std::to_string(side) + "; a painting side is " +
                 std::to_string(ProjectSideRange.Min) + " to " +
                 std::to_string(ProjectSideRange.Max) + " pixels");
        }
    }

    void ReadAreas(pugi::xml_node areas, ProjectData& project) const {
        uint64_t count = 0;
        for (pugi::xml_node child : areas.children()) {
            count += child.type() == pugi::node_element ? 1 : 0;
        }
        if (count > static_cast<uint64_t>(MaxAreas)) {
            Fail("<areas> holds " + std::to_string(count) + " areas; a painting has at most " +
                 std::to_string(MaxAreas));
        }
        project.Areas.reserve(static_cast<size_t>(count));
        for (pugi::xml_node child : areas.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            // Any other child would load as an empty slot: the painting lost without a word.
            if (std::string_view(child.name()) != "area") {
                Fail("child " + std::to_string(project.Areas.size() + 1) + " of <areas> (" +
                     Place(child.offset_debug()) + ") is " + Tag(child.name()) +
                     "; only <area> elements belong there");
            }
            project.Areas.push_back(ReadArea(child, project));
        }
    }

    ProjectArea ReadArea(pugi::xml_node area, const ProjectData& project) const {
        const std::string number = std::to_string(project.Areas.size() + 1);
        std::vector<pugi::xml_node> values;
        for (pugi::xml_node child : area.children()) {
            if (child.type() == pugi::node_element && values.size() < AreaValueNames.size()) {
                values.push_back(child);
            }
        }
        if (values.size() < AreaValueNames.size()) {
            Fail("area " + number + " holds " + std::to_string(values.size()) +
                 " values; six are expected (left, top, right, bottom, size, color)");
        }
        int32_t numbers[5];
        for (size_t i = 0; i < 5; ++i) {
            numbers[i] = WholeNumber(values[i], Tag(AreaValueNames[i]) + " of area " + number);
        }
        const Rect bounds{numbers[0], numbers[1], numbers[2], numbers[3]};
        RequireInside(bounds, project, number);
        return ProjectArea{bounds, numbers[4], ColourIndexOf(TextOf(values[5]), number)};
    }

    // The program's paintings tile their canvas. Areas stacked on each other would each be
    // filled and outlined over the same pixels: a few thousand make a redraw take minutes.
    void RequireNoOverlap(const ProjectData& project) const {
        std::vector<Rect> bounds;
        bounds.reserve(project.Areas.size());
        for (const ProjectArea& area : project.Areas) {
            bounds.push_back(area.Bounds);
        }
        if (const auto pair = FindOverlappingAreas(bounds)) {
            Fail(AreaText(std::to_string(pair->first + 1), bounds[pair->first]) + " and " +
                 AreaText(std::to_string(pair->second + 1), bounds[pair->second]) +
                 " overlap; the areas of a painting meet only at their lines");
        }
    }

    static std::string AreaText(const std::string& number, const Rect& bounds) {
        return "area " + number + " (" + std::to_string(bounds.Left) + ", " +
               std::to_string(bounds.Top) + ", " + std::to_string(bounds.Right) + ", " +
               std::to_string(bounds.Bottom) + ")";
    }

    // An area that covers pixels lies on the painting. One that covers none is left alone by the
    // drawing and the editor; the program writes such areas when the pen is wider than the
    // painting (a 16-pixel painting with pen 40 keeps its frame inset by 20, turned over), so
    // those only need to stay within a half pen of the painting.
    void RequireInside(const Rect& bounds, const ProjectData& project,
                       const std::string& number) const {
        const bool coversPixels = bounds.Width() > 0 && bounds.Height() > 0;
        const int32_t margin = coversPixels ? 0 : WidthBarRange.Max / 2;
        const Range across{-1 - margin, project.Width + margin};
        const Range down{-1 - margin, project.Height + margin};
        if (!across.Contains(bounds.Left) || !across.Contains(bounds.Right) ||
            !down.Contains(bounds.Top) || !down.Contains(bounds.Bottom)) {
            Fail(AreaText(number, bounds) + " lies outside the " + std::to_string(project.Width) +
                 " x " + std::to_string(project.Height) + " painting");
        }
    }

    // Any other name would leave the area the colour of whatever painting was shown before.
    int32_t ColourIndexOf(std::string_view text, const std::string& number) const {
        const std::string_view name = TrimmedOf(text, LineBlanks);
        for (int32_t colour = ColourRed; colour <= ColourBlack; ++colour) {
            if (name == ColourNames[static_cast<size_t>(colour)]) {
                return colour;
            }
        }
        Fail("<color> of area " + number + " holds " + Quoted(text) +
             "; Red, Blue, Yellow, White or Black expected");
    }

    std::string_view text_;
    const std::string& fileName_;
    pugi::xml_document document_;
};

} // namespace

ProjectData ParseProject(std::string_view text, const std::string& fileName) {
    return ProjectParser(text, fileName).Parse();
}

ProjectData ReadProjectFile(const std::filesystem::path& file) {
    return ParseProject(ReadWholeFile(file, MaxProjectFileBytes), file.string());
}

} // namespace brastelin
