/*
 * Moves a painting and its parameters to and from the values a project file holds. ProjectDataOf
 * copies each field, rounds the spin and plate values half to even, turns the palette into swatch
 * colours and area slots 1 to AreaCount into a list from index 0. ApplyProject goes the other way
 * and passes every parameter through its control range, so out-of-range values from a file end up
 * as the controls would show them. Drawing is left to RedrawPainting.
 */
#include "persistence/project_data.h"

#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/rounding.h"
#include "persistence/parameter_ranges.h"

#include <stdexcept>

namespace brastelin {

namespace {

// Only the indices from ColourRed through ColourBlack, both included, count as area colours.
bool IsAreaColour(int32_t colour) {
    return colour >= ColourRed && colour <= ColourBlack;
}

} // namespace

ProjectData ProjectDataOf(const Painting& painting, const PaintSettings& settings) {
    ProjectData project;
    project.Type = painting.PaintType;
    project.Width = painting.PaintWidth;
    project.Height = painting.PaintHeight;
    project.Edge = settings.CBEdge;
    // The stored grid width is the step, not GridSize; ApplyProject halves it back.
    project.GridWidth = GridStepOf(settings);
    project.Minimum = settings.MinBar;
    project.PenWidth = settings.WidthBar;
    project.Iterations = settings.IterBar;
    project.HorPlates = RoundHalfEven(settings.HorSize);
    project.VerPlates = RoundHalfEven(settings.VerSize);
    project.Cell = settings.MaxCellBar;
    project.Colours = SwatchesOf(painting.Palette);
    project.Red = RoundHalfEven(settings.RedSpin);
    project.Blue = RoundHalfEven(settings.BlueSpin);
    project.Yellow = RoundHalfEven(settings.YellowSpin);
    project.White = RoundHalfEven(settings.WhiteSpin);
    project.Black = RoundHalfEven(settings.BlackSpin);
    project.Horz = RoundHalfEven(settings.HorSpin);
    project.Vert = RoundHalfEven(settings.VerSpin);
    project.Baseplate = settings.PlateBox;
    project.Seed = painting.Seed;
    project.Areas.reserve(static_cast<size_t>(painting.AreaCount));
    for (int32_t slot = 1; slot <= painting.AreaCount; ++slot) {
        // Slot i of the painting goes to index i - 1 of the list.
        project.Areas.push_back(ProjectArea{painting.Areas[slot], painting.AreaSizes[slot],
                                            painting.AreaColours[slot]});
    }
    return project;
}

void ApplyProject(const ProjectData& project, Painting& painting, PaintSettings& settings) {
    // The check comes before any assignment, so a throw leaves the painting and the settings
    // untouched.
    if (project.Areas.size() > static_cast<size_t>(MaxAreas)) {
        throw std::length_error("A project with more than MaxAreas areas cannot be applied");
    }
    // Example: 257 has low byte 1 and gives type 1; 0 or 2 gives type 2.
    painting.PaintType = PaintTypeOf(project.Type);
    // Width and height are taken as they stand, without clamping.
    painting.PaintWidth = project.Width;
    painting.PaintHeight = project.Height;
    settings.CBEdge = project.Edge;
    // Integer halving: 17 gives 8, and -3 gives -1, which is clamped to 2.
    settings.GridSize = GridSizeRange.Fit(project.GridWidth / 2);
    settings.MinBar = MinBarRange.Fit(project.Minimum);
    settings.WidthBar = WidthBarRange.Fit(project.PenWidth);
    settings.IterBar = IterBarRange.Fit(project.Iterations);
    // The plate list takes its first item for an outside value, so 9 becomes 0, "No baseplate",
    // rather than 7.
    settings.PlateBox = PlateBoxRange.Fit(project.Baseplate);
    settings.HorSize = PlateCountRange.Fit(project.HorPlates);
    settings.VerSize = PlateCountRange.Fit(project.VerPlates);
    settings.MaxCellBar = MaxCellBarRange.Fit(project.Cell);
    painting.Palette = PaletteOf(project.Colours);
    settings.RedSpin = ColourShareRange.Fit(project.Red);
    settings.BlueSpin = ColourShareRange.Fit(project.Blue);
    settings.YellowSpin = ColourShareRange.Fit(project.Yellow);
    settings.WhiteSpin = ColourShareRange.Fit(project.White);
    settings.BlackSpin = ColourShareRange.Fit(project.Black);
    // Example: 5000 is clamped to 4800 and 10 to 48.
    settings.HorSpin = ManualSizeRange.Fit(project.Horz);
    settings.VerSpin = ManualSizeRange.Fit(project.Vert);
    settings.CBMerge = false;
    // This must follow the GridSize assignment, since the step is derived from it.
    painting.GridStep = GridStepOf(settings);
    painting.Seed = project.Seed;

    // Slots start at 1, matching the list index plus one used in the loop.
    painting.AreaCount = static_cast<int32_t>(project.Areas.size());
    for (int32_t slot = 1; slot <= painting.AreaCount; ++slot) {
        const ProjectArea& area = project.Areas[static_cast<size_t>(slot) - 1];
        painting.Areas[slot] = area.Bounds;
        painting.AreaSizes[slot] = area.Size;
        // No palette entry to draw any other index with.
        painting.AreaColours[slot] = IsAreaColour(area.Colour) ? area.Colour : ColourWhite;
    }
}

} // namespace brastelin
