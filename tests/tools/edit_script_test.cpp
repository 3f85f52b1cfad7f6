#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/seeded_painting.h"
#include "tools/edit_script.h"

#include <gtest/gtest.h>
#include <string>

namespace brastelin {
namespace {

using Kind = ScriptEdit::Kind;

TEST(EditScript, ReadsEachEditOnLinesAndBetweenSemicolons) {
    const auto edits = ParseEditScript("# corrections\n"
                                       "recolour 10 20 3; recolour 1 2 Black\n"
                                       "\n"
                                       "  merge 5 6 70 -8 ;cut 40 50\r\n"
                                       "cut 40 50 ctrl;undo;redo");
    const std::vector<ScriptEdit> expected = {
        {Kind::Recolour, 10, 20, 0, 0, 3, false, 2}, {Kind::Recolour, 1, 2, 0, 0, 5, false, 2},
        {Kind::Merge, 5, 6, 70, -8, 0, false, 4},    {Kind::Cut, 40, 50, 0, 0, 0, false, 4},
        {Kind::Cut, 40, 50, 0, 0, 0, true, 5},       {Kind::Undo, 0, 0, 0, 0, 0, false, 5},
        {Kind::Redo, 0, 0, 0, 0, 0, false, 5},
    };
    EXPECT_EQ(edits, expected);
    EXPECT_TRUE(ParseEditScript("").empty());
}

TEST(EditScript, AnErrorNamesTheLineAndWhatWasExpected) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"undo\nrecolor 1 2 3", "line 2: \"recolor\" is not an edit"},
        {"recolour 1 2", "line 1: \"recolour X Y COLOUR\" expected"},
        {"recolour 1 2 6", "line 1: \"6\" is not a colour"},
        {"recolour 1 2 pink", "\"pink\" is not a colour"},
        {"undo\n\nmerge 1 2 3 x", "line 3: \"x\" is not a pixel position"},
        {"cut 1 2 shift", "\"shift\" after a cut"},
        {"cut 1.5 2", "\"1.5\" is not a pixel position"},
        {"cut 99999999999 2", "is not a pixel position"},
        {"undo 1", "\"undo\" expected"},
        {"redo all", "\"redo\" expected"},
    };
    for (const Case& c : cases) {
        try {
            ParseEditScript(c.script);
            ADD_FAILURE() << c.script << ": no error";
        } catch (const EditScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.script << ": " << error.what();
        }
    }
}

TEST(EditScript, RedoMakesTheEditLastUndoneAgain) {
    PaintSettings settings;
    settings.WidthBar = 3;
    const Painting plain = SeededPainting(settings, 240, 160, 7);
    const Rect first = plain.Areas[1];
    const std::string cut = "cut " + std::to_string((first.Left + first.Right) / 2) + " " +
                            std::to_string((first.Top + first.Bottom) / 2) + " ctrl";
    Painting once = plain;
    RunEditScript(once, settings, ParseEditScript(cut));
    ASSERT_EQ(once.AreaCount, plain.AreaCount + 1);
    Painting again = plain;
    RunEditScript(again, settings, ParseEditScript(cut + "; undo; redo; redo"));
    EXPECT_EQ(again.AreaCount, once.AreaCount);
    EXPECT_EQ(again.Areas, once.Areas);
    EXPECT_TRUE(again.PaintBitmap == once.PaintBitmap);
}

} // namespace
} // namespace brastelin
