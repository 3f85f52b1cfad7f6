#include "editor/history.h"

#include "engine/drawing.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"

#include <utility>

namespace brastelin {

namespace {

// Swaps the slots of an edit with the painting's and repaints them: interiors first, then the
// frame and their outlines, then the border line goes again unless the edit kept it. Slots
// beyond the area count, or dead, have nothing to paint.
void SwapAreas(Painting& p, AreaChange& change) {
    std::vector<int32_t> painted;
    for (SlotState& slot : change.Slots) {
        std::swap(p.Areas[slot.Slot], slot.Area);
        std::swap(p.AreaSizes[slot.Slot], slot.Size);
        std::swap(p.AreaColours[slot.Slot], slot.Colour);
    }
    std::swap(p.AreaCount, change.AreaCount);
    for (const SlotState& slot : change.Slots) {
        if (slot.Slot <= p.AreaCount && IsLive(p.Areas[slot.Slot])) {
            p.PaintBitmap.FillRect(InteriorRect(p.Areas[slot.Slot], change.PenWidth),
                                   p.Palette[p.AreaColours[slot.Slot]]);
            painted.push_back(slot.Slot);
        }
    }
    DrawOutlines(p, change.PenWidth, painted);
    if (!change.KeepEdge) {
        RemoveEdge(p.PaintBitmap, change.PenWidth);
    }
}

void SwapPainting(Painting& p, PaintingState& other, PaintSettings& parameters) {
    PaintingState current = StateOf(p, parameters);
    RestoreState(p, other);
    parameters = other.Settings;
    other = std::move(current);
}

void SwapSides(Painting& p, UndoEntry& entry, PaintSettings& parameters) {
    if (auto* change = std::get_if<AreaChange>(&entry.Other)) {
        SwapAreas(p, *change);
    } else {
        SwapPainting(p, std::get<PaintingState>(entry.Other), parameters);
    }
}

size_t BytesOf(const UndoEntry& entry) {
    if (const auto* change = std::get_if<AreaChange>(&entry.Other)) {
        return sizeof(UndoEntry) + change->Slots.capacity() * sizeof(SlotState);
    }
    return sizeof(UndoEntry) - sizeof(PaintingState) + std::get<PaintingState>(entry.Other).Bytes();
}

} // namespace

void History::Push(UndoEntry entry) {
    undone_.clear();
    if (done_.size() >= static_cast<size_t>(HistoryCapacity)) {
        done_.pop_front();
    }
    done_.push_back(std::move(entry));
}

void History::PushPainting(StepKind kind, PaintingState replaced) {
    Push(UndoEntry{kind, std::move(replaced)});
}

void History::PushEdit(StepKind kind, AreaChange before) {
    Push(UndoEntry{kind, std::move(before)});
}

std::optional<StepKind> History::Undo(Painting& painting, PaintSettings& parameters) {
    return MoveStep(done_, undone_, painting, parameters);
}

std::optional<StepKind> History::Redo(Painting& painting, PaintSettings& parameters) {
    return MoveStep(undone_, done_, painting, parameters);
}

// The newest step of `from` is taken or done again, and goes to `to`.
std::optional<StepKind> History::MoveStep(std::deque<UndoEntry>& from, std::deque<UndoEntry>& to,
                                          Painting& painting, PaintSettings& parameters) {
    if (from.empty()) {
        return std::nullopt;
    }
    to.push_back(std::move(from.back()));
    from.pop_back();
    SwapSides(painting, to.back(), parameters);
    return to.back().Kind;
}

std::optional<StepKind> History::UndoKind() const {
    return done_.empty() ? std::nullopt : std::optional(done_.back().Kind);
}

std::optional<StepKind> History::RedoKind() const {
    return undone_.empty() ? std::nullopt : std::optional(undone_.back().Kind);
}

size_t History::Bytes() const {
    size_t bytes = sizeof(History);
    for (const UndoEntry& entry : done_) {
        bytes += BytesOf(entry);
    }
    for (const UndoEntry& entry : undone_) {
        bytes += BytesOf(entry);
    }
    return bytes;
}

Rect InteriorRect(const Rect& area, int32_t PenWidth) {
    const int32_t h = PenWidth / 2;
    const int32_t o = PenWidth % 2;
    return Rect{area.Left + h + o, area.Top + h + o, area.Right - h, area.Bottom - h};
}

void CreateHistory(const Painting& painting, History& history, StepKind kind,
                   std::span<const int32_t> slots, const PaintSettings& settings) {
    AreaChange before{{}, painting.AreaCount, settings.WidthBar, settings.CBEdge};
    before.Slots.reserve(slots.size());
    for (const int32_t slot : slots) {
        before.Slots.push_back(
            {slot, painting.Areas[slot], painting.AreaSizes[slot], painting.AreaColours[slot]});
    }
    history.PushEdit(kind, std::move(before));
}

} // namespace brastelin
