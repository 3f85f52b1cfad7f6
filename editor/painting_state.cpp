#include "editor/painting_state.h"

#include "engine/painting.h"
#include "engine/painting_redraw.h"

#include <algorithm>

namespace brastelin {

namespace {

template <typename T> std::vector<T> SlotsOf(const std::vector<T>& table, int32_t AreaCount) {
    return {table.begin(), table.begin() + AreaCount + 1};
}

template <typename T> size_t BytesOf(const std::vector<T>& table) {
    return table.capacity() * sizeof(T);
}

} // namespace

size_t PaintingState::Bytes() const {
    return sizeof(PaintingState) + BytesOf(Areas) + BytesOf(AreaSizes) + BytesOf(AreaColours);
}

PaintingState StateOf(const Painting& p, const PaintSettings& settings) {
    return PaintingState{SlotsOf(p.Areas, p.AreaCount),
                         SlotsOf(p.AreaSizes, p.AreaCount),
                         SlotsOf(p.AreaColours, p.AreaCount),
                         p.Palette,
                         p.PaintWidth,
                         p.PaintHeight,
                         p.PaintType,
                         p.Seed,
                         settings};
}

PaintSettings WithOptionsOf(PaintSettings painting, const PaintSettings& options) {
    painting.CBAuto = options.CBAuto;
    painting.CBAutoStart = options.CBAutoStart;
    painting.CBSaveExit = options.CBSaveExit;
    painting.CBRandom = options.CBRandom;
    painting.CBDefaults = options.CBDefaults;
    painting.CBGrid = options.CBGrid;
    painting.CBKeepLayout = options.CBKeepLayout;
    return painting;
}

void RestoreState(Painting& p, const PaintingState& state) {
    std::ranges::copy(state.Areas, p.Areas.begin());
    std::ranges::copy(state.AreaSizes, p.AreaSizes.begin());
    std::ranges::copy(state.AreaColours, p.AreaColours.begin());
    p.AreaCount = static_cast<int32_t>(state.Areas.size()) - 1;
    p.Palette = state.Palette;
    p.PaintWidth = state.PaintWidth;
    p.PaintHeight = state.PaintHeight;
    p.GridStep = GridStepOf(state.Settings);
    p.PaintType = state.PaintType;
    p.Seed = state.Seed;
    // The redraw takes the pen colour from the palette, as the colouring that made it did.
    RedrawPainting(p, state.Settings);
}

} // namespace brastelin
