#pragma once

// Paintings the export tests share: real ones of either type, made from a fixed seed.
#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"

#include <memory>
#include <ostream>

namespace brastelin {

// PlateBox items the tests lay paintings out on.
inline constexpr int ThirtyTwoStuds = 1;
inline constexpr int FortyEightStuds = 2;
inline constexpr int ThirtyPegs = 4;
inline constexpr int FiftyPegs = 5;

} // namespace brastelin

namespace brastelin::test {

struct PaintingCase {
    int type;
    int penWidth;
    bool edge;
    uint64_t seed;
    int32_t width = 192;
    int32_t height = 128;
};

inline void PrintTo(const PaintingCase& c, std::ostream* out) {
    *out << "type " << c.type << ", pen " << c.penWidth << (c.edge ? ", edge" : ", no edge")
         << ", seed " << c.seed << ", " << c.width << " x " << c.height;
}

inline std::unique_ptr<Painting> MakeExportPainting(const PaintingCase& c) {
    PaintSettings settings;
    settings.GridSize = 4;
    settings.WidthBar = c.penWidth;
    settings.CBEdge = c.edge;
    settings.IterBar = 4;
    settings.MinBar = 2;
    settings.MaxCellBar = 30;
    auto painting = std::make_unique<Painting>();
    painting->PaintType = static_cast<uint8_t>(c.type);
    painting->PaintWidth = c.width;
    painting->PaintHeight = c.height;
    painting->GridStep = GridStepOf(settings);
    RandomSource random(c.seed);
    if (!StartBrastelin(*painting, settings, random)) {
        return nullptr;
    }
    return painting;
}

} // namespace brastelin::test
