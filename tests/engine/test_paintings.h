#pragma once

// Small helpers the engine tests share: a painting of a given size and a few table checks.
#include "engine/paint_settings.h"
#include "engine/painting.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace brastelin::testing {

inline std::unique_ptr<Painting> MakePainting(int32_t width, int32_t height,
                                              const PaintSettings& settings) {
    auto painting = std::make_unique<Painting>();
    painting->PaintWidth = width;
    painting->PaintHeight = height;
    painting->GridStep = GridStepOf(settings);
    return painting;
}

// Live slots among 1 .. AreaCount.
inline std::vector<Rect> LiveAreas(const Painting& p) {
    std::vector<Rect> live;
    for (int32_t k = 1; k <= p.AreaCount; ++k) {
        if (IsLive(p.Areas[k])) {
            live.push_back(p.Areas[k]);
        }
    }
    return live;
}

// True when the live areas cover every pixel of FrameRect exactly once and nothing outside it.
inline bool TilesFrame(const Painting& p) {
    const Rect frame = p.FrameRect();
    const int64_t w = frame.Width();
    const int64_t h = frame.Height();
    std::vector<uint8_t> covered(static_cast<size_t>(w * h), 0);
    int64_t surface = 0;
    for (const Rect& a : LiveAreas(p)) {
        if (a.Left < frame.Left || a.Top < frame.Top || a.Right > frame.Right ||
            a.Bottom > frame.Bottom || a.Width() < 0 || a.Height() < 0) {
            return false;
        }
        surface += int64_t{a.Width()} * a.Height();
        for (int32_t y = a.Top; y < a.Bottom; ++y) {
            for (int32_t x = a.Left; x < a.Right; ++x) {
                if (covered[(y - frame.Top) * w + (x - frame.Left)]++ != 0) {
                    return false;
                }
            }
        }
    }
    return surface == w * h;
}

// The first row marked as repeating the row above while it does not, or -1 when every mark
// holds.
inline int32_t FalseRepeatMark(const Bitmap32& b) {
    for (int32_t y = 1; y < b.Height(); ++y) {
        if (b.RepeatsRowAbove(y) && !std::equal(b.Row(y), b.Row(y) + b.Width(), b.Row(y - 1))) {
            return y;
        }
    }
    return -1;
}

} // namespace brastelin::testing
