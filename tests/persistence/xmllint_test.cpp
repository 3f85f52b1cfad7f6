#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "persistence/project_writer.h"
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace brastelin {
namespace {

// Runs xmllint on the file; true when it accepts it.
bool XmllintAccepts(const std::filesystem::path& file) {
    const std::string command =
        std::string(BRASTELIN_XMLLINT) + " --noout '" + file.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

TEST(ThirdPartyReaders, XmllintAcceptsOurProjects) {
    test::TempFolder folder;
    Painting painting;
    painting.PaintWidth = 200;
    painting.PaintHeight = 100;
    WriteProjectFile(folder / "empty.xml", ProjectDataOf(painting, {}));
    painting.AreaCount = 2;
    painting.Areas[1] = Rect{2, 2, 100, 98};
    painting.AreaColours[1] = ColourRed;
    painting.Areas[2] = EmptyArea;
    painting.AreaColours[2] = ColourBlack;
    WriteProjectFile(folder / "two.xml", ProjectDataOf(painting, {}));
    EXPECT_TRUE(XmllintAccepts(folder / "empty.xml"));
    EXPECT_TRUE(XmllintAccepts(folder / "two.xml"));
    test::WriteBytes(folder / "broken.xml", "<dataset><areas></dataset>");
    EXPECT_FALSE(XmllintAccepts(folder / "broken.xml")) << "xmllint accepts anything";
}

} // namespace
} // namespace brastelin
