#include "persistence/session_state.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

class SessionStateTest : public ::testing::Test {
protected:
    void SetUp() override { test::WriteBytes(file, "[Settings]\r\nPen width=7\r\n"); }

    test::TempFolder folder;
    std::filesystem::path file = folder / "Brastelin.ini";
};

TEST_F(SessionStateTest, WhatIsSavedIsReadBackBesideTheSettings) {
    SessionState state;
    state.RecentProjects = {"/home/ann/Documents/Brastelin/tower.xml", "/tmp/b c.xml"};
    state.Folder(FileKind::Picture) = "/home/ann/Pictures/";
    state.Folder(FileKind::Download) = "/home/ann/Downloads/";
    state.MainWindow = ScreenRect{-8, 30, 1000, 700};
    state.MainWindowFrame = FrameWidths{1, 20, 1, 5};
    state.Maximized = true;
    state.PanelPlaces[1] = ScreenPoint{1010, 40};
    SaveSessionState(file, state);

    EXPECT_EQ(LoadSessionState(file), state);
    const std::string text = test::ReadBytes(file);
    EXPECT_TRUE(text.starts_with("[Settings]\r\nPen width=7\r\n[Files]\r\n")) << text;
    EXPECT_NE(text.find("Main window=-8,30,1000,700\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Shape settings panel=1010,40\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Main window frame=1,20,1,5\r\n"), std::string::npos) << text;
}

// A project dropped from the list must not come back from the key it stood under.
TEST_F(SessionStateTest, WhatTheStateNoLongerHoldsLeavesTheFile) {
    SessionState state;
    state.RecentProjects = {"a.xml", "b.xml", "c.xml"};
    state.PanelPlaces[0] = ScreenPoint{1, 2};
    SaveSessionState(file, state);
    state.RecentProjects = {"c.xml"};
    state.PanelPlaces[0].reset();
    SaveSessionState(file, state);
    EXPECT_EQ(LoadSessionState(file), state);
    const std::string text = test::ReadBytes(file);
    EXPECT_EQ(text.find("Project 2"), std::string::npos) << text;
    EXPECT_EQ(text.find("Quick size panel"), std::string::npos) << text;
}

TEST_F(SessionStateTest, NamesTheFileCannotGiveBackExactlyAreNotKept) {
    SessionState state;
    state.RecentProjects = {"two\nlines.xml", " blank first.xml", "kept.xml",
                            std::string(3000, 'x')};
    state.Folder(FileKind::Project) = "/trailing blank/ ";
    SaveSessionState(file, state);
    const SessionState read = LoadSessionState(file);
    EXPECT_EQ(read.RecentProjects, std::vector<std::string>{"kept.xml"});
    EXPECT_EQ(read.Folder(FileKind::Project), "");
}

TEST_F(SessionStateTest, ValuesThatCannotBeReadAreForgotten) {
    test::WriteBytes(file, "[Window]\r\nMain window=10,20,abc,300\r\nQuick size panel=5\r\n"
                           "Manual size panel=1,2,3\r\nGeneral options panel= 7 , -9 \r\n"
                           "Main window frame=1,-20,1,5\r\nMaximized=yes\r\n[Files]\r\nProject "
                           "1=a.xml\r\nProject 2=a.xml\r\n"
                           "Project 4=d.xml\r\nProject 9=z.xml\r\n");
    const SessionState state = LoadSessionState(file);
    EXPECT_FALSE(state.MainWindow);
    EXPECT_FALSE(state.MainWindowFrame) << "a frame of negative width";
    EXPECT_FALSE(state.Maximized);
    EXPECT_FALSE(state.PanelPlaces[0]);
    EXPECT_FALSE(state.PanelPlaces[2]);
    EXPECT_EQ(state.PanelPlaces[3], (ScreenPoint{7, -9}));
    EXPECT_EQ(state.RecentProjects, (std::vector<std::string>{"a.xml", "d.xml"}));

    test::WriteBytes(file, "[Window]\r\nMain window=10,20,0,300\r\n");
    EXPECT_FALSE(LoadSessionState(file).MainWindow) << "a window of no size";
}

TEST(SessionState, AMissingFileIsNeitherReadNorMade) {
    const test::TempFolder folder;
    const std::filesystem::path file = folder / "Brastelin.ini";
    EXPECT_EQ(LoadSessionState(file), SessionState{});
    SessionState state;
    state.RecentProjects = {"a.xml"};
    SaveSessionState(file, state);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(SessionState, RememberingAProjectPutsItFirstOnce) {
    std::vector<std::string> recent;
    for (int n = 1; n <= 9; ++n) {
        RememberProject(recent, std::to_string(n) + ".xml");
    }
    EXPECT_EQ(recent, (std::vector<std::string>{"9.xml", "8.xml", "7.xml", "6.xml", "5.xml",
                                                "4.xml", "3.xml", "2.xml"}));
    RememberProject(recent, "5.xml");
    EXPECT_EQ(recent, (std::vector<std::string>{"5.xml", "9.xml", "8.xml", "7.xml", "6.xml",
                                                "4.xml", "3.xml", "2.xml"}));
}

} // namespace
} // namespace brastelin
