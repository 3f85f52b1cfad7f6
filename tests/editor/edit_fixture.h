#pragma once

// A hand-made painting for the editor tests: a 60 x 40 canvas in a 2 x 2 grid of areas, split
// at x = 30 and y = 20, drawn as a colouring draws it.
#include "editor/history.h"
#include "engine/drawing.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"

#include <memory>

namespace brastelin::test {

inline constexpr int32_t SplitX = 30;
inline constexpr int32_t SplitY = 20;

struct EditFixture {
    std::unique_ptr<Painting> painting = std::make_unique<Painting>();
    PaintSettings settings;
    History history;

    explicit EditFixture(int32_t PenWidth, bool edge = false) {
        settings.WidthBar = PenWidth;
        settings.CBEdge = edge;
        Painting& p = *painting;
        const int32_t h = PenWidth / 2;
        p.PaintWidth = 60;
        p.PaintHeight = 40;
        p.GridStep = 10;
        p.FrameRect() = {h, h, 60 - h, 40 - h};
        p.AreaCount = 4;
        p.Areas[1] = {h, h, SplitX, SplitY};           // top left, red
        p.Areas[2] = {SplitX, h, 60 - h, SplitY};      // top right, blue
        p.Areas[3] = {h, SplitY, SplitX, 40 - h};      // bottom left, yellow
        p.Areas[4] = {SplitX, SplitY, 60 - h, 40 - h}; // bottom right, white
        for (int32_t slot = 1; slot <= 4; ++slot) {
            p.AreaColours[slot] = slot;
        }
        p.Palette[ColourLine] = 0xFF101010; // apart from black, so lines are told from fills
        p.PaintBitmap.Resize(60, 40);
        p.PaintBitmap.Clear(p.Palette[ColourWhite]);
        for (int32_t slot = 1; slot <= 4; ++slot) {
            FillArea(p, slot, p.AreaColours[slot]);
        }
        DrawLinesAndEdge(p, settings);
    }

    Colour32 Pixel(int32_t x, int32_t y) const { return painting->PaintBitmap.Pixel(x, y); }
    Colour32 Colour(int32_t index) const { return painting->Palette[index]; }
};

} // namespace brastelin::test
