#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "persistence/project_writer.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

// The head every project of the window's own values starts with, 1200 x 800, type 1.
const std::string Head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                         "<dataset>\r\n"
                         "  <type>1</type>\r\n"
                         "  <width>1200</width>\r\n"
                         "  <height>800</height>\r\n"
                         "  <edge>False</edge>\r\n"
                         "  <gridwidth>32</gridwidth>\r\n"
                         "  <minimum>10</minimum>\r\n"
                         "  <penwidth>12</penwidth>\r\n"
                         "  <iterations>3</iterations>\r\n"
                         "  <horplates>1</horplates>\r\n"
                         "  <verplates>1</verplates>\r\n"
                         "  <cell>40</cell>\r\n"
                         "  <colour1>FF0000</colour1>\r\n"
                         "  <colour2>0000FF</colour2>\r\n"
                         "  <colour3>FFFF00</colour3>\r\n"
                         "  <colour4>FFFFFF</colour4>\r\n"
                         "  <colour5>000000</colour5>\r\n"
                         "  <colour6>000000</colour6>\r\n"
                         "  <red>10</red>\r\n"
                         "  <blue>10</blue>\r\n"
                         "  <yellow>10</yellow>\r\n"
                         "  <white>60</white>\r\n"
                         "  <black>10</black>\r\n"
                         "  <horz>1200</horz>\r\n"
                         "  <vert>800</vert>\r\n"
                         "  <baseplate>0</baseplate>\r\n";

class ProjectWriter : public ::testing::Test {
protected:
    ProjectWriter() {
        painting.PaintWidth = 1200;
        painting.PaintHeight = 800;
    }
    Painting painting;
    PaintSettings settings;
};

TEST_F(ProjectWriter, NoAreasGiveALoneCarriageReturnInsideAreas) {
    EXPECT_EQ(ProjectText(ProjectDataOf(painting, settings)),
              Head + "  <areas>\r</areas>\r\n</dataset>\r\n");
}

TEST_F(ProjectWriter, WritesEverySlotFreeOnesIncluded) {
    painting.AreaCount = 3;
    painting.Areas[1] = Rect{6, 6, 600, 794};
    painting.AreaSizes[1] = 470472;
    painting.AreaColours[1] = ColourRed;
    painting.Areas[2] = EmptyArea;
    painting.AreaSizes[2] = 1000;
    painting.AreaColours[2] = ColourBlack;
    painting.Areas[3] = Rect{600, 6, 1194, 794};
    painting.AreaSizes[3] = 467872;
    painting.AreaColours[3] = 0; // never coloured: written as the white a reader gives it
    const std::string areas = "  <areas>\r\n"
                              "    <area number=\"1\">\r\n"
                              "      <left>6</left>\r\n"
                              "      <top>6</top>\r\n"
                              "      <right>600</right>\r\n"
                              "      <bottom>794</bottom>\r\n"
                              "      <size>470472</size>\r\n"
                              "      <color>Red</color>\r\n"
                              "    </area>\r\n"
                              "    <area number=\"2\">\r\n"
                              "      <left>-1</left>\r\n"
                              "      <top>-1</top>\r\n"
                              "      <right>-1</right>\r\n"
                              "      <bottom>-1</bottom>\r\n"
                              "      <size>1000</size>\r\n"
                              "      <color>Black</color>\r\n"
                              "    </area>\r\n"
                              "    <area number=\"3\">\r\n"
                              "      <left>600</left>\r\n"
                              "      <top>6</top>\r\n"
                              "      <right>1194</right>\r\n"
                              "      <bottom>794</bottom>\r\n"
                              "      <size>467872</size>\r\n"
                              "      <color>White</color>\r\n"
                              "    </area>\r\n"
                              "  </areas>\r\n"
                              "</dataset>\r\n";
    EXPECT_EQ(ProjectText(ProjectDataOf(painting, settings)), Head + areas);
}

// A reader that does not know it passes it over, as any child it does not know.
TEST_F(ProjectWriter, TheSeedStandsBetweenTheValuesAndTheAreas) {
    painting.Seed = UINT64_MAX;
    EXPECT_EQ(ProjectText(ProjectDataOf(painting, settings)),
              Head +
                  "  <seed>18446744073709551615</seed>\r\n  <areas>\r</areas>\r\n</dataset>\r\n");
}

} // namespace
} // namespace brastelin
