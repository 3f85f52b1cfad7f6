/*
 * Runs the built render tool as a child process through the shell, and checks its exit status, its
 * standard output and error, and the files it writes in a temporary folder. The RenderTool fixture
 * holds that folder and the captured output of the last Run; each Run overwrites both. Some tests
 * compare files byte for byte between runs, showing that seeds, job counts and reading a project
 * back give the same paintings. Others rebuild paintings from written projects with the engine to
 * show a project redraws to its picture, or check exit status 2 for bad arguments or edit scripts,
 * status 1 for failures while running, and the language of messages.
 */
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/painting_redraw.h"
#include "engine/palette.h"
#include "persistence/bitmap_writer.h"
#include "persistence/project_reader.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace brastelin {
namespace {

// Folder of checked-in input files, such as the hand-edited settings file.
const std::filesystem::path Data = BRASTELIN_TEST_DATA;

class RenderTool : public ::testing::Test {
protected:
    // The tool's exit status; what it wrote to standard output and error lands in Output and
    // Errors. The tool speaks the language of the environment, English unless told.
    int Run(const std::string& arguments,
            const std::string& language = "LANGUAGE=en LANG=C.UTF-8") {
        // LC_ALL and LC_MESSAGES are unset so that only LANGUAGE and LANG, given in language, are
        // left to choose the locale. Both streams go to files in the folder and are read back once
        // std::system returns; a child ended by a signal gives -1 rather than an exit status.
        const std::string command =
            "env -u LC_ALL -u LC_MESSAGES " + language + " " + BRASTELIN_RENDER + " " + arguments +
            " >'" + (folder / "stdout").string() + "' 2>'" + (folder / "stderr").string() + "'";
        const int status = std::system(command.c_str());
        Output = test::ReadBytes(folder / "stdout");
        Errors = test::ReadBytes(folder / "stderr");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Quotes a path inside the folder for the shell; the file need not exist yet.
    std::string In(const std::string& name) const { return "'" + (folder / name).string() + "'"; }

    // A fresh folder for each test, so no test meets the files of another.
    test::TempFolder folder;
    std::string Output;
    std::string Errors;
};

TEST_F(RenderTool, ASeedMakesTheSamePaintingsOnEveryRun) {
    // The a/ and b/ folders do not exist beforehand, so the tool must create the parent folders of
    // its outputs.
    ASSERT_EQ(
        Run("--seed 42 --size 300x200 --bmp " + In("a/p.bmp") + " --project " + In("a/p.xml")), 0)
        << Errors;
    ASSERT_EQ(
        Run("--seed 42 --size 300x200 --bmp " + In("b/p.bmp") + " --project " + In("b/p.xml")), 0)
        << Errors;
    EXPECT_EQ(test::ReadBytes(folder / "a/p.bmp"), test::ReadBytes(folder / "b/p.bmp"));
    EXPECT_EQ(test::ReadBytes(folder / "a/p.xml"), test::ReadBytes(folder / "b/p.xml"));
    // A 54-byte header and 4 bytes a pixel with no row padding: 54 + 300 x 200 x 4 = 240054 bytes.
    EXPECT_EQ(test::ReadBytes(folder / "a/p.bmp").size(), 54u + 300u * 200u * 4u);
}

TEST_F(RenderTool, TheProjectRedrawsToThePictureOfEachPainting) {
    // With --count 3 the files are p-1 to p-3, one digit wide because the total is. Each project
    // is applied to a fresh painting and redrawn by the engine, and the bitmap so written must
    // match the tool's, so the project alone holds everything that makes the picture.
    for (const char* type : {"1", "2"}) {
        ASSERT_EQ(Run(std::string("--seed 7 --count 3 --set Type=") + type +
                      " --set 'Pen width=5'" + " --size 400x300 --bmp " + In("p.bmp") +
                      " --project " + In("p.xml")),
                  0)
            << Errors;
        for (const char* number : {"1", "2", "3"}) {
            const std::string stem = std::string("p-") + number;
            Painting painting;
            PaintSettings settings;
            const ProjectData project = ReadProjectFile(folder / (stem + ".xml"));
            EXPECT_EQ(std::to_string(project.Type), type);
            ApplyProject(project, painting, settings);
            RedrawPainting(painting, settings);
            WriteBitmapFile(folder / "redrawn.bmp", painting.PaintBitmap);
            EXPECT_EQ(test::ReadBytes(folder / "redrawn.bmp"),
                      test::ReadBytes(folder / (stem + ".bmp")))
                << "type " << type << ", painting " << number;
        }
    }
    // The paintings of one batch differ from each other.
    EXPECT_NE(test::ReadBytes(folder / "p-1.bmp"), test::ReadBytes(folder / "p-2.bmp"));
}

// Each painting of a batch is the painting of its own seed, which its line and its project
// name, so the one liked can be made again alone.
TEST_F(RenderTool, NamesTheSeedOfEachPaintingWhichMakesItAgainAlone) {
    for (const char* type : {"1", "2"}) {
        const std::string painting =
            std::string("--size 400x300 --set 'Pen width=5' --set Type=") + type;
        // Seeds run upward from --seed, one per painting, and each line names the bitmap and then
        // the project; the lines come in painting order even though two jobs make them.
        ASSERT_EQ(Run(painting + " --seed 7 --count 3 --jobs 2 --bmp " + In("p.bmp") +
                      " --project " + In("p.xml")),
                  0)
            << Errors;
        EXPECT_EQ(Output,
                  "seed 7: " + (folder / "p-1.bmp").string() + " " + (folder / "p-1.xml").string() +
                      "\nseed 8: " + (folder / "p-2.bmp").string() + " " +
                      (folder / "p-2.xml").string() + "\nseed 9: " + (folder / "p-3.bmp").string() +
                      " " + (folder / "p-3.xml").string() + "\n");
        EXPECT_EQ(ReadProjectFile(folder / "p-3.xml").Seed, 9u);
        // Seed 8 alone, with the same other options, must make the second painting of the batch.
        ASSERT_EQ(Run(painting + " --seed 8 --bmp " + In("alone.bmp")), 0) << Errors;
        EXPECT_EQ(test::ReadBytes(folder / "alone.bmp"), test::ReadBytes(folder / "p-2.bmp"))
            << "type " << type;
    }
}

// " Randomise at start" off: every run hands out the same seeds, and a seed printed makes its
// painting again.
TEST_F(RenderTool, WithoutRandomiseEveryRunMakesTheSamePaintings) {
    // No --seed is given, so the tool picks the seeds itself.
    const std::string painting = "--size 300x200 --set Randomise=0 --count 2";
    ASSERT_EQ(Run(painting + " --bmp " + In("a/p.bmp")), 0) << Errors;
    const std::string first = Output;
    ASSERT_EQ(Run(painting + " --bmp " + In("b/p.bmp")), 0) << Errors;
    // Two runs with Randomise=0 make the same second painting.
    EXPECT_EQ(test::ReadBytes(folder / "a/p-2.bmp"), test::ReadBytes(folder / "b/p-2.bmp"));
    // Takes the seed from the first line, which starts "seed ": for "seed 123: ..." find(':') is
    // 8, giving substr(5, 3) = "123".
    const std::string seed = first.substr(5, first.find(':') - 5);
    ASSERT_EQ(Run("--size 300x200 --seed " + seed + " --bmp " + In("again.bmp")), 0) << Errors;
    EXPECT_EQ(test::ReadBytes(folder / "again.bmp"), test::ReadBytes(folder / "a/p-1.bmp"));
}

TEST_F(RenderTool, TakesItsParametersFromASettingsSection) {
    const std::string settings =
        "--settings '" + (Data / "settings_hand_edited.ini").string() + "'";
    // Without --section the tool reads its usual section of the file, and the values expected
    // below are those of that section.
    ASSERT_EQ(Run(settings + " --seed 1 --project " + In("s.xml")), 0) << Errors;
    const ProjectData fromSettings = ReadProjectFile(folder / "s.xml");
    EXPECT_EQ(fromSettings.Type, 2);
    EXPECT_EQ(fromSettings.PenWidth, 7);
    EXPECT_EQ(fromSettings.GridWidth, 24);
    EXPECT_FALSE(fromSettings.Edge);
    EXPECT_EQ(fromSettings.Colours[1], 0xFF0000u);
    EXPECT_EQ(fromSettings.Width, 1200);

    // --set applies on top of the chosen section, and a key absent from that section takes its
    // built-in fallback.
    ASSERT_EQ(Run(settings + " --section defaults --set 'Iterations=$2' --seed 1 --project " +
                  In("d.xml")),
              0)
        << Errors;
    const ProjectData fromDefaults = ReadProjectFile(folder / "d.xml");
    EXPECT_EQ(fromDefaults.PenWidth, 2);
    EXPECT_EQ(fromDefaults.Iterations, 2);
    EXPECT_EQ(fromDefaults.Colours[1], 0xFF00FFu); // missing keys take the fallbacks
}

TEST_F(RenderTool, WithoutSettingsPaintsInTheTrueColours) {
    ASSERT_EQ(Run("--seed 3 --project " + In("p.xml")), 0) << Errors;
    const ProjectData project = ReadProjectFile(folder / "p.xml");
    // With no settings file, the built-in values are used.
    EXPECT_EQ(project.Colours[1], 255u);
    EXPECT_EQ(project.PenWidth, 12);
}

TEST_F(RenderTool, ReportsFailuresWithTheirExitStatus) {
    // Status 2 is for a bad command line. Each later failure happens while running and gives 1,
    // with a message naming the file, section or key at fault.
    EXPECT_EQ(Run("--bmp " + In("a.bmp") + " --size 10x10"), 2);
    EXPECT_NE(Errors.find("--size"), std::string::npos) << Errors;
    EXPECT_EQ(Run("--bmp " + In("a.bmp") + " --settings " + In("none.ini")), 1);
    EXPECT_NE(Errors.find("none.ini"), std::string::npos) << Errors;
    EXPECT_EQ(Run("--bmp " + In("a.bmp") + " --settings '" +
                  (Data / "settings_hand_edited.ini").string() + "' --section Nowhere"),
              1);
    EXPECT_NE(Errors.find("[Nowhere]"), std::string::npos) << Errors;
    // Written with CRLF line ends, so the tool must read such a file and still report the bad key.
    test::WriteBytes(folder / "bad.ini", "[Settings]\r\nColour 3=0F\r\n");
    EXPECT_EQ(Run("--bmp " + In("a.bmp") + " --settings " + In("bad.ini")), 1);
    EXPECT_NE(Errors.find((folder / "bad.ini").string()), std::string::npos) << Errors;
    EXPECT_NE(Errors.find("Colour 3"), std::string::npos) << Errors;
    test::WriteBytes(folder / "file", "");
    // The output's parent is a regular file, so no folder can be made for it.
    EXPECT_EQ(Run("--bmp " + In("file/a.bmp")), 1);
    EXPECT_NE(Errors.find("file"), std::string::npos) << Errors;
    // Options that parse but describe a painting that cannot be made at 16 x 16 fail only while
    // running, with status 1.
    EXPECT_EQ(Run("--bmp " + In("a.bmp") + " --size 16x16 --set Type=2 --set 'Pen width=40'"), 1);
    EXPECT_NE(Errors.find("pen width 40"), std::string::npos) << Errors;
}

TEST_F(RenderTool, EditsThePaintingBeforeWritingIt) {
    const std::string painting = "--seed 5 --size 400x300 --set 'Pen width=5'";
    ASSERT_EQ(Run(painting + " --project " + In("plain.xml")), 0) << Errors;
    const ProjectData plain = ReadProjectFile(folder / "plain.xml");
    // The edits aim at the middle of the first area's bounds.
    const Rect first = plain.Areas.front().Bounds;
    const int32_t x = (first.Left + first.Right) / 2;
    const int32_t y = (first.Top + first.Bottom) / 2;
    // A colour different from the area's own, so that the recolour shows.
    const int32_t colour = plain.Areas.front().Colour == ColourBlack ? ColourRed : ColourBlack;
    // The script cuts with ctrl, undoes the cut and recolours at the same point; the tool reads it
    // from the file through the @ prefix of --edit.
    test::WriteBytes(folder / "script.txt", "cut " + std::to_string(x) + " " + std::to_string(y) +
                                                " ctrl\nundo\n" + "recolour " + std::to_string(x) +
                                                " " + std::to_string(y) + " " +
                                                std::to_string(colour) + "\n");

    ASSERT_EQ(Run(painting + " --edit @" + In("script.txt") + " --bmp " + In("edited.bmp") +
                  " --project " + In("edited.xml")),
              0)
        << Errors;
    const ProjectData edited = ReadProjectFile(folder / "edited.xml");
    // An unchanged area count shows the undo restored what the cut changed; the first area keeps
    // its bounds and takes the new colour.
    ASSERT_EQ(edited.Areas.size(), plain.Areas.size()) << "the undone cut left no area behind";
    EXPECT_EQ(edited.Areas.front().Colour, colour);
    EXPECT_EQ(edited.Areas.front().Bounds, first);

    // The picture is the project's, drawn whole.
    Painting redrawn;
    PaintSettings settings;
    ApplyProject(edited, redrawn, settings);
    RedrawPainting(redrawn, settings);
    WriteBitmapFile(folder / "redrawn.bmp", redrawn.PaintBitmap);
    // The tool's bitmap must equal a full redraw of its project, not a picture edited in place
    // that could drift from it.
    EXPECT_EQ(test::ReadBytes(folder / "redrawn.bmp"), test::ReadBytes(folder / "edited.bmp"));
}

// The paintings are made in the same order from the same random numbers, and edited, however
// many jobs write them.
TEST_F(RenderTool, AnyNumberOfJobsWritesTheSameFiles) {
    for (const char* type : {"1", "2"}) {
        const std::string batch =
            std::string("--seed 9 --count 7 --size 400x300 --set 'Pen width=3' --set Type=") +
            type + " --edit 'cut 200 150; recolour 40 40 black'";
        // One job is the reference; five jobs for seven paintings share them unevenly.
        for (const char* jobs : {"1", "2", "5"}) {
            const std::string out = std::string("jobs") + jobs + "/p";
            ASSERT_EQ(Run(batch + " --jobs " + jobs + " --bmp " + In(out + ".bmp") + " --project " +
                          In(out + ".xml")),
                      0)
                << Errors;
        }
        for (const char* jobs : {"2", "5"}) {
            for (int number = 1; number <= 7; ++number) {
                for (const char* extension : {".bmp", ".xml"}) {
                    const std::string file = "/p-" + std::to_string(number) + extension;
                    EXPECT_EQ(test::ReadBytes(folder / ("jobs1" + file)),
                              test::ReadBytes(folder / (std::string("jobs") + jobs + file)))
                        << "type " << type << ", " << jobs << " jobs, " << file;
                }
            }
        }
    }
}

// A painting that cannot be written stops the batch, which reports it.
TEST_F(RenderTool, AFileThatCannotBeWrittenStopsTheBatch) {
    // A folder where the third bitmap should go makes that write fail.
    std::filesystem::create_directories(folder / "p-3.bmp");
    EXPECT_EQ(Run("--seed 1 --count 9 --size 100x100 --jobs 2 --bmp " + In("p.bmp")), 1);
    EXPECT_NE(Errors.find("p-3.bmp"), std::string::npos) << Errors;
    // The paintings written before the failure stay on disk.
    EXPECT_TRUE(std::filesystem::exists(folder / "p-2.bmp"));
}

TEST_F(RenderTool, ABadEditScriptStopsBeforeAnyFileIsWritten) {
    test::WriteBytes(folder / "bad.txt", "undo\nmerge 1 2 3\n");
    EXPECT_EQ(Run("--edit @" + In("bad.txt") + " --bmp " + In("out.bmp")), 2);
    EXPECT_NE(Errors.find("bad.txt"), std::string::npos) << Errors;
    EXPECT_NE(Errors.find("line 2"), std::string::npos) << Errors;
    // An unknown command in an inline script is named in quotes.
    EXPECT_EQ(Run("--edit 'cut 1 2;paint 3 4' --bmp " + In("out.bmp")), 2);
    EXPECT_NE(Errors.find("\"paint\""), std::string::npos) << Errors;
    EXPECT_EQ(Run("--edit @" + In("missing.txt") + " --bmp " + In("out.bmp")), 2);
    EXPECT_NE(Errors.find("missing.txt"), std::string::npos) << Errors;
    // Status 2 and no bitmap show that the scripts are checked before any painting is written.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.bmp"));
}

} // namespace
} // namespace brastelin

namespace brastelin {
namespace {

// A painting of 3 x 2 baseplates of 32 x 32 studs with every export at once.
TEST_F(RenderTool, WritesTheExportsOfEachPainting) {
    // Two paintings give p-1 and p-2 of each export.
    ASSERT_EQ(Run("--seed 5 --count 2 --set Baseplate=1 --size 96x64 --bmp " + In("p.bmp") +
                  " --png " + In("p.png") + " --svg " + In("p.svg") + " --parts " + In("p.csv") +
                  " --sheets " + In("p.pdf")),
              0)
        << Errors;
    // Nothing at all on standard error, not even a warning.
    EXPECT_EQ(Errors, "");
    for (const char* stem : {"p-1", "p-2"}) {
        const std::string name = stem;
        const std::string png = test::ReadBytes(folder / (name + ".png"));
        EXPECT_TRUE(png.starts_with("\x89PNG"));
        // 96 dots per inch, as the window writes it, though the tool has no screen.
        EXPECT_NE(png.find(std::string("pHYs\0\0\x0e\xc4\0\0\x0e\xc4\x01", 13)), std::string::npos);
        EXPECT_NE(test::ReadBytes(folder / (name + ".svg")).find("viewBox=\"0 0 96 64\""),
                  std::string::npos);
        const std::string csv = test::ReadBytes(folder / (name + ".csv"));
        EXPECT_TRUE(csv.starts_with("Baseplate,Row,Column,")) << csv;
        // The CSV lines end in CRLF, and the row 6,2,3 is the last baseplate, the sixth, in row 2,
        // column 3 of the three columns.
        EXPECT_NE(csv.find("\r\n6,2,3,"), std::string::npos) << csv;
        EXPECT_TRUE(test::ReadBytes(folder / (name + ".pdf")).starts_with("%PDF-"));
    }
    // The two seeds give different pictures.
    EXPECT_NE(test::ReadBytes(folder / "p-1.svg"), test::ReadBytes(folder / "p-2.svg"));
}

// A rename over a pipe or a device would replace it with a regular file and report success.
TEST_F(RenderTool, RefusesToWriteOverAnythingButAFile) {
    for (const char* option : {"--bmp", "--project", "--png", "--svg", "--parts", "--sheets"}) {
        // The fifo is made afresh for each option, and the run must fail with status 1, name the
        // path as not a file and leave the fifo in place. Baseplate=1 keeps --sheets from failing
        // for want of baseplates.
        const std::filesystem::path pipe = folder / "pipe";
        std::filesystem::remove(pipe);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        EXPECT_EQ(Run("--seed 1 --size 64x64 --set Baseplate=1 " + std::string(option) + " " +
                      In("pipe")),
                  1)
            << option;
        EXPECT_NE(Errors.find(pipe.string() + "\": it is not a file"), std::string::npos)
            << option << ": " << Errors;
        EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << option;
    }
}

TEST_F(RenderTool, RefusesBuildSheetsWithoutBaseplates) {
    EXPECT_EQ(Run("--seed 5 --set Baseplate=0 --size 96x64 --sheets " + In("p.pdf")), 1);
    EXPECT_NE(Errors.find("baseplate"), std::string::npos) << Errors;
    // Only Run's stdout and stderr files are in the folder, so the refusal comes before anything
    // is written.
    EXPECT_EQ(test::FileCount(folder.Path()), 2u); // only the captured output and errors
}

// The order and the model of 3 x 2 baseplates, red built in the brick colour the settings
// choose for it.
TEST_F(RenderTool, OrdersAndModelsTheKitInTheChosenColours) {
    // Brick colour 1=59 chooses the brick colour used for colour 1.
    ASSERT_EQ(Run("--seed 6 --set Baseplate=1 --size 96x64 --set 'Brick colour 1=59'"
                  " --wanted-list " +
                  In("order.xml") + " --with-baseplates --ldraw " + In("wall.ldr")),
              0)
        << Errors;
    const std::string order = test::ReadBytes(folder / "order.xml");
    // The order holds a quantity of 6, as many as the 3 x 2 baseplates that --with-baseplates
    // adds, written with CRLF line ends and four-space indents.
    EXPECT_NE(order.find("<ITEMID>3811</ITEMID>\r\n    <COLOR>86</COLOR>\r\n    "
                         "<MINQTY>6</MINQTY>"),
              std::string::npos)
        << order;
    EXPECT_NE(order.find("<COLOR>59</COLOR>"), std::string::npos) << order; // Dark Red
    // A different colour code must not occur anywhere in the order.
    EXPECT_EQ(order.find("<COLOR>5</COLOR>"), std::string::npos) << order;
    const std::string model = test::ReadBytes(folder / "wall.ldr");
    // The model's first line names it after the file stem, and lines end in CRLF.
    EXPECT_TRUE(model.starts_with("0 wall\r\n")) << model.substr(0, 100);
    EXPECT_NE(model.find("\r\n1 320 "), std::string::npos); // Dark Red in LDraw
    EXPECT_EQ(model.find("\r\n1 4 "), std::string::npos);

    // Baseplate=3 is refused for the model, with status 1 and no file written.
    EXPECT_EQ(Run("--seed 6 --set Baseplate=3 --size 96x64 --ldraw " + In("pegs.ldr")), 1);
    EXPECT_NE(Errors.find("stud baseplates"), std::string::npos) << Errors;
    EXPECT_FALSE(std::filesystem::exists(folder / "pegs.ldr"));
}

// An edited painting saved as a project gives, read back, the exports of the painting as it was
// when saved.
TEST_F(RenderTool, ReadsAProjectForItsExports) {
    const std::string painting = "--seed 8 --size 400x300 --set Baseplate=0";
    ASSERT_EQ(Run(painting + " --project " + In("plain.xml")), 0) << Errors;
    const ProjectData plain = ReadProjectFile(folder / "plain.xml");
    // Cutting at the middle of the first area's bounds changes the project, which the assert after
    // the run confirms.
    const Rect first = plain.Areas.front().Bounds;
    const std::string edits = "--edit 'cut " + std::to_string((first.Left + first.Right) / 2) +
                              " " + std::to_string((first.Top + first.Bottom) / 2) + "'";
    ASSERT_EQ(Run(painting + " " + edits + " --project " + In("edited.xml") + " --png " +
                  In("made.png") + " --svg " + In("made.svg")),
              0)
        << Errors;
    ASSERT_NE(test::ReadBytes(folder / "edited.xml"), test::ReadBytes(folder / "plain.xml"));

    // Read mode with no edits: the exports must equal those of the run that made the edited
    // project, and the project written again must match it byte for byte.
    ASSERT_EQ(Run("--read " + In("edited.xml") + " --png " + In("read.png") + " --svg " +
                  In("read.svg") + " --project " + In("again.xml")),
              0)
        << Errors;
    EXPECT_EQ(test::ReadBytes(folder / "read.png"), test::ReadBytes(folder / "made.png"));
    EXPECT_EQ(test::ReadBytes(folder / "read.svg"), test::ReadBytes(folder / "made.svg"));
    EXPECT_EQ(test::ReadBytes(folder / "again.xml"), test::ReadBytes(folder / "edited.xml"));
}

TEST_F(RenderTool, ABadProjectStopsWithTheReadersMessage) {
    // A project lacking a width fails with status 1 and a message naming both the file and width.
    test::WriteBytes(folder / "bad.xml", "<dataset><type>1</type></dataset>");
    EXPECT_EQ(Run("--read " + In("bad.xml") + " --png " + In("out.png")), 1);
    EXPECT_NE(Errors.find((folder / "bad.xml").string()), std::string::npos) << Errors;
    EXPECT_NE(Errors.find("width"), std::string::npos) << Errors;
    EXPECT_EQ(Run("--read " + In("missing.xml") + " --png " + In("out.png")), 1);
    EXPECT_NE(Errors.find("missing.xml"), std::string::npos) << Errors;
    // Neither failing read creates the PNG.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.png"));
}

// One environment and the substrings its messages must contain.
struct SpokenLanguage {
    const char* environment;
    const char* optionError; // of --size 1200
    const char* tryHelp;
    const char* usage;
};

// The first of the system's languages with a catalogue speaks; English, first in the list or
// the locale's, stops the search.
TEST_F(RenderTool, SpeaksTheLanguageOfTheSystem) {
    // An empty LANGUAGE falls back to LANG; pt has no catalogue, so fr, next in the list, speaks;
    // en first in the list stops the search though LANG is German.
    const SpokenLanguage cases[] = {
        {"LANGUAGE=de LANG=de_DE.UTF-8", "--size \"1200\": WIDTHxHEIGHT erwartet",
         "\"brastelin-render --help\" liefert weitere Informationen.",
         "  --seed N           erstellt das Bild des Seeds N"},
        {"LANGUAGE= LANG=de_DE.UTF-8", "--size \"1200\": WIDTHxHEIGHT erwartet", "liefert",
         "Aufruf: brastelin-render"},
        {"LANGUAGE=pt:fr LANG=pt_BR.UTF-8", "--size \"1200\" : WIDTHxHEIGHT attendu", "Essayez",
         "Usage : brastelin-render"},
        {"LANGUAGE=es LANG=es_ES.UTF-8", "--size \"1200\": se esperaba WIDTHxHEIGHT", "Pruebe",
         "Uso: "},
        {"LANGUAGE=ja LANG=ja_JP.UTF-8", "--size \"1200\": WIDTHxHEIGHT \u306e\u5f62\u5f0f",
         "--help\"", "\u4f7f\u3044\u65b9: brastelin-render"},
        {"LANGUAGE=en LANG=C", "--size \"1200\": WIDTHxHEIGHT expected",
         "Try 'brastelin-render --help' for more.", "Usage: brastelin-render"},
        {"LANGUAGE=en:de LANG=de_DE.UTF-8", "--size \"1200\": WIDTHxHEIGHT expected", "Try",
         "Usage: "},
    };
    for (const SpokenLanguage& c : cases) {
        // Each environment is checked twice: the bad --size gives status 2 with the error and the
        // hint, and --help gives status 0 with the usage on standard output and nothing on
        // standard error.
        EXPECT_EQ(Run("--size 1200 --bmp " + In("p.bmp"), c.environment), 2);
        EXPECT_NE(Errors.find(std::string("brastelin-render: ") + c.optionError), std::string::npos)
            << c.environment << "\n"
            << Errors;
        EXPECT_NE(Errors.find(c.tryHelp), std::string::npos) << c.environment << "\n" << Errors;
        EXPECT_EQ(Run("--help", c.environment), 0) << Errors;
        EXPECT_NE(Output.find(c.usage), std::string::npos) << c.environment << "\n" << Output;
        EXPECT_EQ(Errors, "") << c.environment;
    }
}

// Scripts read the line of each painting to find its seed; it stays as it is in any language.
TEST_F(RenderTool, KeepsThePaintingLineButTranslatesItsFailure) {
    ASSERT_EQ(Run("--seed 5 --size 100x80 --bmp " + In("p.bmp"), "LANGUAGE=de LANG=de_DE.UTF-8"), 0)
        << Errors;
    // Under German the painting line keeps its English form unchanged.
    EXPECT_EQ(Output, "seed 5: " + (folder / "p.bmp").string() + "\n");
    // The failure message, unlike the painting line, comes out in German.
    EXPECT_EQ(Run("--size 16x16 --set Type=2 --set 'Pen width=40' --bmp " + In("q.bmp"),
                  "LANGUAGE=de LANG=de_DE.UTF-8"),
              1);
    EXPECT_NE(Errors.find("Bildtyp 2 l\u00e4sst sich nicht mit 16 x 16 Pixeln"), std::string::npos)
        << Errors;
}

} // namespace
} // namespace brastelin
