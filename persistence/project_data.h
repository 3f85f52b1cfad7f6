#pragma once

#include "engine/rect.h"
#include "persistence/colour_text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace brastelin {

struct Painting;
struct PaintSettings;

// One `area` of a project: its rectangle, surface and colour index.
struct ProjectArea {
    Rect Bounds;
    int32_t Size = 0;
    int32_t Colour = 0;

    bool operator==(const ProjectArea&) const = default;
};

// Everything a project file holds, named after its elements, as written or as read.
struct ProjectData {
    int32_t Type = 1;
    int32_t Width = 0;
    int32_t Height = 0;
    bool Edge = false;
    int32_t GridWidth = 0;
    int32_t Minimum = 0;
    int32_t PenWidth = 0;
    int32_t Iterations = 0;
    int32_t HorPlates = 0;
    int32_t VerPlates = 0;
    int32_t Cell = 0;
    SwatchColours Colours{};
    int32_t Red = 0;
    int32_t Blue = 0;
    int32_t Yellow = 0;
    int32_t White = 0;
    int32_t Black = 0;
    int32_t Horz = 0;
    int32_t Vert = 0;
    int32_t Baseplate = 0;
    // The painting's seed; older files, and paintings without one, have none.
    std::optional<uint64_t> Seed;
    // Slot i + 1 of the area table.
    std::vector<ProjectArea> Areas;

    bool operator==(const ProjectData&) const = default;
};

// The current painting and the parameters that show it, as the project writer stores them.
ProjectData ProjectDataOf(const Painting& painting, const PaintSettings& settings);

// Puts a project that was read into the painting model and the parameters, as the controls
// would take each value (clamped to their ranges); unchecks merging. Slots above the project's
// areas keep what they held; an area without one of the five colours becomes white. Does not
// draw: see RedrawPainting.
void ApplyProject(const ProjectData& project, Painting& painting, PaintSettings& settings);

} // namespace brastelin
