#include "tools/edit_script.h"

#include "editor/area_edits.h"
#include "editor/history.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "persistence/ascii_text.h"
#include "tools/render_text.h"

#include <charconv>
#include <string>

namespace brastelin {

namespace {

constexpr std::string_view Blanks = " \t\r";

struct EditScriptTexts {
    Q_DECLARE_TR_FUNCTIONS(EditScriptTexts)
};

// The problem with its line of the script.
[[noreturn]] void FailOnLine(int32_t line, const std::string& problem) {
    throw EditScriptError(
        MessageText(EditScriptTexts::tr("edit script line %1: %2"), line, problem));
}

std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = TrimmedOf(text, Blanks); !text.empty(); text = TrimmedOf(text, Blanks)) {
        const size_t end = std::min(text.find_first_of(Blanks), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

class LineReader {
public:
    LineReader(int32_t line, std::vector<std::string_view> words)
        : line_(line), words_(std::move(words)) {}

    template <typename... Values>
    [[noreturn]] void Fail(const QString& problem, const Values&... values) const {
        FailOnLine(line_, MessageText(problem, values...));
    }

    void ExpectWords(size_t low, size_t high, const char* form) const {
        if (words_.size() < low || words_.size() > high) {
            Fail(EditScriptTexts::tr("\"%1\" expected"), form);
        }
    }

    int32_t Number(size_t index) const {
        const std::string_view word = words_[index];
        int32_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size()) {
            Fail(EditScriptTexts::tr("\"%1\" is not a pixel position"), word);
        }
        return value;
    }

    int32_t Colour(size_t index) const {
        const std::string_view word = words_[index];
        for (int32_t colour = ColourRed; colour <= ColourBlack; ++colour) {
            if (word == std::to_string(colour) || SameNameIgnoringCase(word, ColourNames[colour])) {
                return colour;
            }
        }
        Fail(EditScriptTexts::tr(
                 "\"%1\" is not a colour: 1 to 5, or red, blue, yellow, white, black"),
             word);
    }

    ScriptEdit Edit() const {
        ScriptEdit edit;
        edit.Line = line_;
        const std::string_view verb = words_[0];
        if (verb == "recolour") {
            ExpectWords(4, 4, "recolour X Y COLOUR");
            edit.What = ScriptEdit::Kind::Recolour;
            edit.Colour = Colour(3);
        } else if (verb == "merge") {
            ExpectWords(5, 5, "merge X1 Y1 X2 Y2");
            edit.What = ScriptEdit::Kind::Merge;
            edit.X2 = Number(3);
            edit.Y2 = Number(4);
        } else if (verb == "cut") {
            ExpectWords(3, 4, "cut X Y [ctrl]");
            edit.What = ScriptEdit::Kind::Cut;
            if (words_.size() == 4) {
                if (words_[3] != "ctrl") {
                    Fail(EditScriptTexts::tr("\"%1\" after a cut: only \"ctrl\" may follow"),
                         words_[3]);
                }
                edit.Vertical = true;
            }
        } else if (verb == "undo" || verb == "redo") {
            ExpectWords(1, 1, verb == "undo" ? "undo" : "redo");
            edit.What = verb == "undo" ? ScriptEdit::Kind::Undo : ScriptEdit::Kind::Redo;
            return edit;
        } else {
            Fail(EditScriptTexts::tr("\"%1\" is not an edit: recolour, merge, cut, undo or redo"),
                 verb);
        }
        edit.X = Number(1);
        edit.Y = Number(2);
        return edit;
    }

private:
    int32_t line_;
    std::vector<std::string_view> words_;
};

} // namespace

std::vector<ScriptEdit> ParseEditScript(std::string_view text) {
    std::vector<ScriptEdit> edits;
    int32_t line = 0;
    while (!text.empty()) {
        ++line;
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view content = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (TrimmedOf(content, Blanks).starts_with('#')) {
            continue;
        }
        while (true) {
            const size_t semicolon = content.find(';');
            auto words = WordsOf(content.substr(0, semicolon));
            if (!words.empty()) {
                edits.push_back(LineReader(line, std::move(words)).Edit());
            }
            if (semicolon == std::string_view::npos) {
                break;
            }
            content.remove_prefix(semicolon + 1);
        }
    }
    return edits;
}

void RunEditScript(Painting& painting, const PaintSettings& settings,
                   const std::vector<ScriptEdit>& edits) {
    History history;
    // Only a new painting would change them, and a script makes none.
    PaintSettings parameters = settings;
    for (const ScriptEdit& edit : edits) {
        // Edits that find nothing to do change nothing, as the mouse's do; a full table alone
        // is an error, since the script asked for an area the painting cannot hold.
        switch (edit.What) {
        case ScriptEdit::Kind::Recolour:
            Recolor(painting, history, settings, edit.Colour, edit.X, edit.Y);
            break;
        case ScriptEdit::Kind::Merge:
            MergeAreas(painting, history, settings, edit.X, edit.Y, edit.X2, edit.Y2);
            break;
        case ScriptEdit::Kind::Cut:
            if (CutCell(painting, history, settings, edit.X, edit.Y, edit.Vertical) ==
                EditResult::TableFull) {
                FailOnLine(
                    edit.Line,
                    MessageText(EditScriptTexts::tr(
                                    "no cut, the painting already holds %1 areas, the most it can"),
                                MaxAreas));
            }
            break;
        case ScriptEdit::Kind::Undo:
            history.Undo(painting, parameters);
            break;
        case ScriptEdit::Kind::Redo:
            history.Redo(painting, parameters);
            break;
        }
    }
}

} // namespace brastelin
