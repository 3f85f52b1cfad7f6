#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace brastelin {

struct Painting;
struct PaintSettings;

// A script that cannot be read; the text names the line and what was expected there.
class EditScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One edit as the Post-process page's mouse makes it, at bitmap pixels.
struct ScriptEdit {
    enum class Kind { Recolour, Merge, Cut, Undo, Redo };
    Kind What = Kind::Undo;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t X2 = 0; // merge: where the button is released
    int32_t Y2 = 0;
    int32_t Colour = 0;    // recolour: palette index 1 .. 5
    bool Vertical = false; // cut: with Ctrl held
    int32_t Line = 0;      // of the script, for messages
    bool operator==(const ScriptEdit&) const = default;
};

// Reads a script of edits, one per line or separated by ";": "recolour X Y COLOUR" (1 to 5 or
// red, blue, yellow, white, black), "merge X1 Y1 X2 Y2", "cut X Y" (across) or "cut X Y ctrl"
// (down), "undo", "redo". Blank lines and lines starting with "#" are skipped. Throws
// EditScriptError.
std::vector<ScriptEdit> ParseEditScript(std::string_view text);

// Makes the edits on the painting, with the history of a fresh painting. Throws
// EditScriptError naming the line of a cut the full area table refuses.
void RunEditScript(Painting& painting, const PaintSettings& settings,
                   const std::vector<ScriptEdit>& edits);

} // namespace brastelin
