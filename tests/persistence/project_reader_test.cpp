#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "named_pipe.h"
#include "persistence/errors.h"
#include "persistence/project_reader.h"
#include "persistence/project_writer.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

const std::filesystem::path Data = BRASTELIN_TEST_DATA;

TEST(ProjectReader, FollowsTheLookupRulesOfAHandEditedFile) {
    const ProjectData project = ReadProjectFile(Data / "project_hand_edited.xml");
    EXPECT_EQ(project.Type, 5);
    EXPECT_EQ(project.Width, 300);
    EXPECT_TRUE(project.Edge);
    EXPECT_EQ(project.GridWidth, 33); // the first of two wins
    EXPECT_EQ(project.Iterations, 4);
    EXPECT_EQ(project.Cell, 50);
    EXPECT_EQ(project.Colours[1], 255u);
    EXPECT_EQ(project.Colours[4], 0xFFFFFFu);
    EXPECT_EQ(project.Colours[6], 0x302010u);
    ASSERT_EQ(project.Areas.size(), 2u);
    EXPECT_EQ(project.Areas[0], (ProjectArea{Rect{3, 2, 150, 198}, 29008, ColourBlue}));
    EXPECT_EQ(project.Areas[1].Colour, ColourYellow);
}

TEST(ProjectReader, AppliesAsTheControlsWouldTakeIt) {
    Painting painting;
    PaintSettings settings;
    settings.CBMerge = true;
    painting.Areas[3] = Rect{1, 2, 3, 4};
    ApplyProject(ReadProjectFile(Data / "project_hand_edited.xml"), painting, settings);

    EXPECT_EQ(painting.PaintType, 2);
    EXPECT_EQ(painting.PaintWidth, 300);
    EXPECT_EQ(settings.GridSize, 16);
    EXPECT_EQ(painting.GridStep, 32);
    EXPECT_EQ(settings.WidthBar, 5);
    EXPECT_EQ(settings.VerSpin, 48);
    EXPECT_EQ(settings.PlateBox, 0);
    EXPECT_TRUE(settings.CBEdge);
    EXPECT_FALSE(settings.CBMerge);
    EXPECT_EQ(painting.Palette[6], 0xFF102030u);
    EXPECT_EQ(painting.AreaCount, 2);
    EXPECT_EQ(painting.Areas[2], (Rect{150, 2, 298, 198}));
    EXPECT_EQ(painting.AreaColours[2], ColourYellow);
    EXPECT_EQ(painting.Areas[3], (Rect{1, 2, 3, 4})); // above AreaCount: untouched
}

TEST(ProjectReader, AnEmptyAreasReadsAsNoAreas) {
    Painting painting;
    painting.PaintWidth = 100;
    painting.PaintHeight = 100;
    const ProjectData project = ParseProject(ProjectText(ProjectDataOf(painting, {})), "p.xml");
    EXPECT_TRUE(project.Areas.empty());
}

TEST(ProjectReader, AFileWithoutASeedReadsAsAPaintingWithoutOne) {
    Painting painting;
    painting.Seed = 5; // the painting on show before
    PaintSettings settings;
    const ProjectData project = ReadProjectFile(Data / "project_hand_edited.xml");
    EXPECT_FALSE(project.Seed.has_value());
    ApplyProject(project, painting, settings);
    EXPECT_FALSE(painting.Seed.has_value());
}

// A valid small project that each bad case spoils in one place.
std::string ValidProject() {
    Painting painting;
    painting.PaintWidth = 300;
    painting.PaintHeight = 200;
    painting.AreaCount = 2;
    painting.Areas[1] = Rect{2, 2, 150, 198};
    painting.AreaColours[1] = ColourRed;
    painting.Areas[2] = Rect{150, 2, 298, 198};
    painting.AreaColours[2] = ColourBlue;
    return ProjectText(ProjectDataOf(painting, PaintSettings{}));
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

std::string TooManyAreas() {
    std::string areas;
    for (int i = 0; i <= MaxAreas; ++i) {
        areas += "<area/>";
    }
    return Replaced(ValidProject(), "<areas>", "<areas>" + areas);
}

struct BadProject {
    std::string text;
    std::vector<std::string> expected; // fragments of the message
};

TEST(ProjectReader, RefusesABadFileWithAMessageNamingFileElementAndProblem) {
    const std::string valid = ValidProject();
    const BadProject cases[] = {
        {"", {"not well-formed"}},
        {valid.substr(0, valid.size() / 2), {"not well-formed", "line"}},
        {"<?xml version=\"1.0\"?>\r\n", {"not well-formed"}},
        {Replaced(valid, "</width>", "</widht>"), {"not well-formed", "line 4"}},
        {Replaced(valid, "<height>200</height>", ""), {"<height>", "missing"}},
        {Replaced(valid, "<minimum>10</minimum>", "<minimum>10 </minimum>"),
         {"<minimum>", "\"10 \"", "not a whole number"}},
        {Replaced(valid, "<red>10</red>", "<red>1e3</red>"), {"<red>", "1e3"}},
        {Replaced(valid, "<edge>False</edge>", "<edge>maybe</edge>"), {"<edge>", "maybe"}},
        {Replaced(valid, "<edge>False</edge>", "<edge></edge>"), {"<edge>", "True or False"}},
        {Replaced(valid, "<colour3>FFFF00</colour3>", "<colour3>0F</colour3>"),
         {"<colour3>", "0F", "RRGGBB"}},
        {Replaced(valid, "<width>300</width>", "<width>0</width>"), {"<width>", "0"}},
        {Replaced(valid, "<width>300</width>", "<width>4801</width>"), {"<width>", "4801"}},
        {Replaced(valid, "<height>200</height>", "<height>-5</height>"), {"<height>", "-5"}},
        {Replaced(valid, "<areas>", "<list>"), {"not well-formed"}},
        {Replaced(Replaced(valid, "<areas>", "<list>"), "</areas>", "</list>"),
         {"<areas>", "missing"}},
        {Replaced(valid, "<color>Red</color>", ""), {"area 1", "5 values"}},
        {Replaced(valid, "<left>150</left>", "<left>x</left>"), {"<left> of area 2", "\"x\""}},
        {Replaced(valid, "<right>298</right>", "<right>2147483647</right>"),
         {"area 2", "outside the 300 x 200 painting"}},
        {Replaced(valid, "<top>2</top>", "<top>-7</top>"), {"area 1", "outside"}},
        {TooManyAreas(), {"<areas>", "22003 areas", "22000"}}, // two valid ones and 22001
        // A foreign child would load as an empty slot and lose the painting without a word.
        {Replaced(valid, "</areas>", "<AREA/></areas>"), {"child 3 of <areas>", "<AREA>"}},
        {Replaced(valid, "<area number=\"1\">", "<note/><area number=\"1\">"),
         {"child 1 of <areas>", "<note>", "line 29"}},
        // Turned over, an area covers nothing, but it still stays within a half pen of the
        // painting.
        {Replaced(valid, "<right>150</right>", "<right>-22</right>"),
         {"area 1", "(2, 2, -22, 198)", "outside the 300 x 200 painting"}},
        {Replaced(valid, "<bottom>198</bottom>", "<bottom>-30</bottom>"), {"area 1", "outside"}},
        {std::string(1, '\0') + valid, {"line 1, column 1", "NUL"}},
        // What the parser would pass over in silence.
        {Replaced(Replaced(valid, "<dataset>", "<painting>"), "</dataset>", "</painting>"),
         {"root element (line 2", "<painting>", "<dataset>"}},
        {valid + "<dataset/>", {"line 47", "<dataset> after the root element"}},
        {valid + "text", {"line 46", "text outside the root element"}},
        {"text" + valid, {"line 1", "text outside the root element"}},
        {Replaced(valid, "<dataset>", "<?xml version=\"1.0\"?><dataset>"),
         {"line 2", "declaration that is not at the start"}},
        {valid + "<?xml version=\"1.0\"?>", {"line 47", "declaration that is not at the start"}},
        {Replaced(valid, "<area number=\"2\">", "<area number=\"2\" number=\"3\">"),
         {"line 37", "<area> has the attribute number twice"}},
        {Replaced(valid, "<width>300</width>", "<width>300<x/></width>"),
         {"<width> (line 4", "holds <x>"}},
        {Replaced(valid, "<left>150</left>", "<left>1<b>5</b>0</left>"),
         {"<left> (line 38", "holds <b>"}},
        {Replaced(valid, "<color>Blue</color>", "<color>Purple</color>"),
         {"<color> of area 2", "\"Purple\"", "Red, Blue, Yellow, White or Black"}},
        {Replaced(valid, "<color>Blue</color>", "<color>blue</color>"), {"\"blue\""}},
        {Replaced(valid, "<left>150</left>", "<left>149</left>"),
         {"area 1 (2, 2, 150, 198) and area 2 (149, 2, 298, 198) overlap"}},
        {Replaced(valid, "<black>", std::string("<black>1") + '\0'), {"line 24, column 11", "NUL"}},
        {Replaced(valid, "<areas>", "<seed>-1</seed><areas>"),
         {"<seed>", "\"-1\"", "whole number from 0 to 18446744073709551615"}},
        {Replaced(valid, "<areas>", "<seed>18446744073709551616</seed><areas>"),
         {"<seed>", "18446744073709551616"}},
        {Replaced(valid, "<areas>", "<seed></seed><areas>"), {"<seed>", "\"\""}},
    };
    for (const BadProject& bad : cases) {
        try {
            ParseProject(bad.text, "/projects/bad.xml");
            ADD_FAILURE() << "accepted:\n" << bad.text.substr(0, 2000);
        } catch (const FileFormatError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("\"/projects/bad.xml\""), std::string::npos) << message;
            for (const std::string& fragment : bad.expected) {
                EXPECT_NE(message.find(fragment), std::string::npos)
                    << "\"" << fragment << "\" not in: " << message;
            }
        }
    }
}

TEST(ProjectReader, ReadsTheSeedByItsNameInAnyCaseAndAnyPlace) {
    const std::string valid = ValidProject();
    Painting painting;
    PaintSettings settings;
    ApplyProject(
        ParseProject(Replaced(valid, "<dataset>", "<dataset><SEED>\r\n 42 </SEED>"), "p.xml"),
        painting, settings);
    EXPECT_EQ(painting.Seed, 42u);
}

TEST(ProjectReader, ReadsTheWholeTextOfAValueThatACommentOrCdataSplits) {
    const std::string valid = ValidProject();
    const ProjectData comment =
        ParseProject(Replaced(Replaced(Replaced(valid, "<penwidth>12<", "<penwidth>1<!-- -->2<"),
                                       "<left>150<", "<left>1<!-- x -->50<"),
                              "<colour1>FF0000<", "<colour1>FF<!-- -->0000<"),
                     "p.xml");
    EXPECT_EQ(comment.PenWidth, 12);
    EXPECT_EQ(comment.Areas[1].Bounds.Left, 150);
    EXPECT_EQ(comment.Colours[1], 255u);
    const ProjectData cdata =
        ParseProject(Replaced(valid, "<width>300<", "<width>3<![CDATA[00]]><"), "p.xml");
    EXPECT_EQ(cdata.Width, 300);
}

TEST(ProjectReader, RefusesANamedPipeWithoutWaitingForAWriter) {
    test::TempFolder folder;
    test::MakeNamedPipe(folder / "pipe.xml");
    const std::string message = test::FileErrorWithoutWaiting(
        folder / "pipe.xml", [&] { ReadProjectFile(folder / "pipe.xml"); });
    EXPECT_NE(message.find("pipe.xml\": it is not a file"), std::string::npos) << message;
}

TEST(ProjectReader, AFileThatCannotBeReadIsAnErrorNamingIt) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder / "folder.xml");
    for (const std::filesystem::path& file :
         {folder / "missing.xml", folder / "no-folder" / "p.xml", folder / "folder.xml"}) {
        try {
            ReadProjectFile(file);
            ADD_FAILURE() << file;
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
        }
    }
}

} // namespace
} // namespace brastelin
