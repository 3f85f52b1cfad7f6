#pragma once

#include "editor/painting_state.h"
#include "engine/rect.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace brastelin {

struct Painting;
struct PaintSettings;

inline constexpr int32_t HistoryCapacity = 20;

// What a step of the history did, for the window to name it.
enum class StepKind {
    NewPainting, // a new division: Create painting, a parameter change, the defaults
    NewColours,  // the division coloured anew after a share or palette change
    ProjectRead,
    Recolour,
    Merge,
    Cut,
};

// Whether the step is an edit of the Post-process page rather than a whole painting.
inline bool IsEdit(StepKind kind) {
    return kind == StepKind::Recolour || kind == StepKind::Merge || kind == StepKind::Cut;
}

// A slot as it stands on one side of an edit. No edit sets a surface, but a cut appends a slot
// whose surface, left from an earlier table, the second type's colouring reads.
struct SlotState {
    int32_t Slot = 0;
    Rect Area;
    int32_t Size = 0;
    int32_t Colour = 0;
};

// The slots an edit touched and the area count, as they stand on the side of the edit that the
// painting is not on, with the pen and the border line the edit was drawn with.
struct AreaChange {
    std::vector<SlotState> Slots;
    int32_t AreaCount = 0;
    int32_t PenWidth = 1;
    bool KeepEdge = false;
};

// One step: the other side of it, an area change for an edit or the whole painting for the
// rest. Taking the step back or doing it again swaps that side with the painting's.
struct UndoEntry {
    StepKind Kind = StepKind::NewPainting;
    std::variant<AreaChange, PaintingState> Other;
};

// The last HistoryCapacity steps of the painting, undone ones included: a new step forgets
// those, and on a full history the oldest falls off.
class History {
public:
    // Records a new painting, colouring or project, given the painting it replaces.
    void PushPainting(StepKind kind, PaintingState replaced);
    void PushEdit(StepKind kind, AreaChange before);

    // Takes back the newest step: model and pixels as they were before it. An edit repaints the
    // slots it touched; a painting step draws the painting it replaced anew and gives its
    // parameters back in `parameters`, which holds those of the painting on show. Returns the
    // kind of step taken back, or nothing, changing nothing, when there is none.
    std::optional<StepKind> Undo(Painting& painting, PaintSettings& parameters);
    // Does the step last taken back again, the same way.
    std::optional<StepKind> Redo(Painting& painting, PaintSettings& parameters);

    // The step Undo or Redo would take; nothing when there is none.
    std::optional<StepKind> UndoKind() const;
    std::optional<StepKind> RedoKind() const;
    // How many steps Undo can take back.
    int32_t HistoryTop() const { return static_cast<int32_t>(done_.size()); }
    // What the steps take in memory, their tables included.
    size_t Bytes() const;

private:
    void Push(UndoEntry entry);
    static std::optional<StepKind> MoveStep(std::deque<UndoEntry>& from, std::deque<UndoEntry>& to,
                                            Painting& painting, PaintSettings& parameters);

    std::deque<UndoEntry> done_;   // oldest first
    std::deque<UndoEntry> undone_; // the last undone at the back
};

// The part of an area inside its outline at pen width PenWidth; an edit refills exactly this.
Rect InteriorRect(const Rect& area, int32_t PenWidth);

// Pushes the given slots and the area count as they stand, before an edit of kind `kind`
// changes them, drawn with the pen and border line of `settings`.
void CreateHistory(const Painting& painting, History& history, StepKind kind,
                   std::span<const int32_t> slots, const PaintSettings& settings);

} // namespace brastelin
