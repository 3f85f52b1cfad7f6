/*
 * Tests ParseRenderOptions on argument lists without starting any process. A helper turns a brace
 * list into the vector the parser takes, and each test checks the resulting RenderOptions fields,
 * or, for bad input, that an OptionError is thrown whose message contains an expected phrase.
 * Options are accepted both as two arguments and in --name=value form, and settings keys are
 * normalised the way the settings file's lines are. The exports, --read and --help each change
 * what else is required. NumberedFile, which names the files of a batch, is checked alongside.
 */
#include "tools/render_job.h"
#include "tools/render_options.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

RenderOptions Parse(std::initializer_list<std::string_view> arguments) {
    return ParseRenderOptions(std::vector<std::string_view>(arguments));
}

TEST(RenderOptions, ReadsEveryOptionInBothForms) {
    // One --edit "undo", then one carrying "cut 1 2; undo", give three edits: the semicolon splits
    // a value into several, kept in order, so Edits[1] is the cut.
    const RenderOptions options =
        Parse({"--settings", "my.ini", "--section=Defaults", "--set", "pen width=8",
               "--set=Colour 2=00ff00", "--size", "1200x800", "--seed", "18446744073709551615",
               "--bmp", "out/a.bmp", "--project=a.xml", "--count", "12", "--edit", "undo",
               "--cut-to-grid", "--edit=cut 1 2; undo"});
    EXPECT_EQ(options.SettingsFile, "my.ini");
    EXPECT_EQ(options.Section, "Defaults");
    ASSERT_EQ(options.Settings.size(), 2u);
    // The key "pen width" comes back as "Pen width", with only its first letter upper-case.
    EXPECT_EQ(options.Settings[0], (std::pair<std::string, std::string>{"Pen width", "8"}));
    EXPECT_EQ(options.Settings[1].first, "Colour 2");
    EXPECT_EQ(options.Size->Width, 1200);
    EXPECT_EQ(options.Size->Height, 800);
    // The largest 64-bit value is accepted as a seed.
    EXPECT_EQ(options.Seed, UINT64_MAX);
    EXPECT_EQ(options.BitmapFile, "out/a.bmp");
    EXPECT_EQ(options.ProjectFile, "a.xml");
    EXPECT_EQ(options.Count, 12);
    ASSERT_EQ(options.Edits.size(), 3u); // every --edit, in order
    EXPECT_EQ(options.Edits[1].What, ScriptEdit::Kind::Cut);
    EXPECT_TRUE(options.CutToGrid);
    // --bmp is there only because --jobs alone leaves nothing to write.
    EXPECT_EQ(Parse({"--bmp", "a.bmp", "--jobs", "3"}).Jobs, 3);
}

TEST(RenderOptions, TakesASettingAsTheSettingsFileWouldTakeItsLine) {
    // Spaces and tabs around key and value are dropped, and the key is recased to a capital
    // followed by lower case, so "\tGRID SIZE\t" becomes "Grid size"; the value keeps its case and
    // any $ as written.
    const std::pair<std::string_view, std::pair<std::string, std::string>> cases[] = {
        {"pen width=8", {"Pen width", "8"}},
        {"Pen width = 8 ", {"Pen width", "8"}},
        {"\tGRID SIZE\t=\t$10\t", {"Grid size", "$10"}},
        {"Colour 1= ff0000", {"Colour 1", "ff0000"}},
        {"brick colour 3 = 3", {"Brick colour 3", "3"}},
    };
    for (const auto& [text, expected] : cases) {
        const RenderOptions options = Parse({"--bmp", "a.bmp", "--set", text});
        ASSERT_EQ(options.Settings.size(), 1u);
        EXPECT_EQ(options.Settings[0], expected) << '"' << text << '"';
    }
}

// One rejected argument list and a phrase that its OptionError message must contain.
struct BadOptions {
    std::vector<std::string_view> arguments;
    const char* expected;
};

TEST(RenderOptions, ExplainsWhatIsWrong) {
    // An empty list and --seed alone both fail for lack of an output. "-20x20" is read as a size
    // and then fails its range. --count "%2" must appear quoted exactly as given. A value holding
    // a newline and a section header is refused as a number. --read excludes --size, --seed and
    // --count, and still needs an output.
    const BadOptions cases[] = {
        {{}, "nothing to write"},
        {{"--seed", "1"}, "nothing to write"},
        {{"--bmp"}, "--bmp needs a value"},
        {{"--bmp", "a.bmp", "--colour", "red"}, "unknown option \"--colour\""},
        {{"--bmp", "a.bmp", "extra"}, "unexpected argument \"extra\""},
        {{"--bmp", ""}, "a file name is expected"},
        {{"--bmp", "a.bmp", "--size", "1200"}, "WIDTHxHEIGHT"},
        {{"--bmp", "a.bmp", "--size", "15x800"}, "16 to 4800"},
        {{"--bmp", "a.bmp", "--size", "1200x4801"}, "16 to 4800"},
        {{"--bmp", "a.bmp", "--size", "-20x20"}, "16 to 4800"},
        {{"--bmp", "a.bmp", "--seed", "-1"}, "--seed \"-1\""},
        {{"--bmp", "a.bmp", "--count", "0"}, "1 to 100000"},
        {{"--bmp", "a.bmp", "--count", "3x"}, "1 to 100000"},
        {{"--bmp", "a.bmp", "--count", "%2"}, "--count \"%2\": a number of paintings from 1 to"},
        {{"--bmp", "a.bmp", "--jobs", "0"}, "threads from 1 to 256"},
        {{"--bmp", "a.bmp", "--jobs", "257"}, "threads from 1 to 256"},
        {{"--bmp", "a.bmp", "--set", "Pen width"}, "KEY=VALUE"},
        {{"--bmp", "a.bmp", "--set", "Pen widht=3"}, "not a settings key"},
        {{"--bmp", "a.bmp", "--set", "Pen width=abc"}, "whole number"},
        {{"--bmp", "a.bmp", "--set", "Colour 1=0F"}, "RRGGBB"},
        {{"--bmp", "a.bmp", "--set", "Reds=1\n[Evil]"}, "whole number"},
        {{"--bmp", "a.bmp", "--section", "A]B"}, "section name"},
        {{"--bmp", "a.bmp", "--set", "Brick colour 7=3"}, "not a settings key"},
        {{"--bmp", "a.bmp", "--set", "Brick colour 1=red"}, "whole number"},
        {{"--png", "a.png", "--with-baseplates"}, "give --wanted-list FILE too"},
        {{"--read", "p.xml", "--png", "a.png", "--size", "100x100"}, "--read takes"},
        {{"--read", "p.xml", "--png", "a.png", "--seed", "3"}, "--read takes"},
        {{"--read", "p.xml", "--png", "a.png", "--count", "2"}, "--read takes"},
        {{"--read", "", "--png", "a.png"}, "--read: a file name is expected"},
        {{"--read", "p.xml"}, "nothing to write"},
    };
    for (const BadOptions& bad : cases) {
        try {
            ParseRenderOptions(bad.arguments);
            // Reached only if the parser returned; the last argument, or nothing for an empty
            // list, identifies the case.
            ADD_FAILURE() << "accepted: " << (bad.arguments.empty() ? "" : bad.arguments.back());
        } catch (const OptionError& error) {
            EXPECT_NE(std::string(error.what()).find(bad.expected), std::string::npos)
                << error.what();
        }
    }
}

TEST(RenderOptions, HelpNeedsNothingElse) {
    // --help alone is valid although it names no output file.
    EXPECT_TRUE(Parse({"--help"}).Help);
}

TEST(RenderOptions, NumbersFilesOnlyWhenThereAreSeveral) {
    // A total of 1 leaves the name as it is. Otherwise the number goes before the extension,
    // padded with zeros to the width of the total: 7 of 12 gives -07, 2 of 3 gives -2, and a name
    // with no extension just gets the suffix.
    EXPECT_EQ(NumberedFile("out/a.bmp", 1, 1), "out/a.bmp");
    EXPECT_EQ(NumberedFile("out/a.bmp", 7, 12), "out/a-07.bmp");
    EXPECT_EQ(NumberedFile("out/a.bmp", 12, 12), "out/a-12.bmp");
    EXPECT_EQ(NumberedFile("plain", 2, 3), "plain-2");
}

} // namespace
} // namespace brastelin

namespace brastelin {
namespace {

TEST(RenderOptions, TakesTheExportsAloneOrTogether) {
    // Each export is output enough on its own, so none needs --bmp, and BitmapFile stays unset
    // when only exports are given.
    const RenderOptions options =
        Parse({"--png", "a.png", "--svg=a.svg", "--parts", "a.csv", "--sheets=a.pdf",
               "--wanted-list", "a.xml", "--with-baseplates", "--ldraw=a.ldr"});
    EXPECT_EQ(options.Exports.PngFile, "a.png");
    EXPECT_EQ(options.Exports.SvgFile, "a.svg");
    EXPECT_EQ(options.Exports.PartsFile, "a.csv");
    EXPECT_EQ(options.Exports.SheetsFile, "a.pdf");
    EXPECT_EQ(options.Exports.WantedListFile, "a.xml");
    EXPECT_TRUE(options.Exports.WantedBaseplates);
    EXPECT_EQ(options.Exports.LDrawFile, "a.ldr");
    EXPECT_FALSE(options.BitmapFile);
    EXPECT_EQ(Parse({"--parts", "p.csv"}).Exports.PartsFile, "p.csv");
    EXPECT_EQ(Parse({"--ldraw", "m.ldr"}).Exports.LDrawFile, "m.ldr");
    // --with-baseplates stays off unless it is given.
    EXPECT_FALSE(Parse({"--wanted-list", "w.xml"}).Exports.WantedBaseplates);
    // An empty file name is refused for an export just as it is for --bmp.
    EXPECT_THROW(Parse({"--sheets", ""}), OptionError);
}

TEST(RenderOptions, ReadsAProjectInsteadOfMakingAPainting) {
    // With --read, Count stays at its default of 1 and edits are still accepted.
    const RenderOptions options =
        Parse({"--read", "edited.xml", "--png", "e.png", "--edit", "undo", "--bmp=e.bmp"});
    EXPECT_EQ(options.ReadFile, "edited.xml");
    EXPECT_EQ(options.Count, 1);
    EXPECT_EQ(options.Edits.size(), 1u);
}

} // namespace
} // namespace brastelin
