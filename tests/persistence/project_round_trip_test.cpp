#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/painting_redraw.h"
#include "engine/random_source.h"
#include "persistence/project_reader.h"
#include "persistence/project_writer.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace brastelin {
namespace {

// Random parameters within the controls' ranges; small canvases keep the many rounds quick.
PaintSettings RandomSettings(RandomSource& random) {
    const auto pick = [&](int32_t low, int32_t high) { return low + random.Draw(high - low + 1); };
    PaintSettings s;
    s.GridSize = pick(2, 32);
    s.MinBar = pick(1, 80);
    s.WidthBar = pick(1, 40);
    s.IterBar = pick(1, 7);
    s.RatioBar = pick(25, 40);
    s.MaxCellBar = pick(20, 80);
    s.RedSpin = pick(0, 40);
    s.BlueSpin = pick(0, 40);
    s.YellowSpin = pick(0, 40);
    s.WhiteSpin = pick(0, 100);
    s.BlackSpin = pick(0, 100);
    s.HorSpin = pick(48, 700);
    s.VerSpin = pick(48, 700);
    s.PlateBox = pick(0, 7);
    s.HorSize = pick(1, 24);
    s.VerSize = pick(1, 24);
    s.CBMerge = pick(0, 1) == 1;
    s.CBEdge = pick(0, 1) == 1;
    return s;
}

PaletteColours RandomPalette(RandomSource& random) {
    PaletteColours palette = DefaultPalette;
    for (int n = 1; n <= PaletteSize; ++n) {
        palette[n] = 0xFF000000u | static_cast<Colour32>(random.Draw(1 << 24));
    }
    return palette;
}

void ExpectSameModel(const Painting& loaded, const Painting& made) {
    ASSERT_EQ(loaded.AreaCount, made.AreaCount);
    for (int32_t slot = 1; slot <= made.AreaCount; ++slot) {
        ASSERT_EQ(loaded.Areas[slot], made.Areas[slot]) << "slot " << slot;
        ASSERT_EQ(loaded.AreaSizes[slot], made.AreaSizes[slot]) << "slot " << slot;
        ASSERT_EQ(loaded.AreaColours[slot], made.AreaColours[slot]) << "slot " << slot;
    }
    EXPECT_EQ(loaded.PaintType, made.PaintType);
    EXPECT_EQ(loaded.PaintWidth, made.PaintWidth);
    EXPECT_EQ(loaded.PaintHeight, made.PaintHeight);
    EXPECT_EQ(loaded.GridStep, made.GridStep);
    EXPECT_EQ(loaded.Palette, made.Palette);
}

// The model and every pixel come back from the project's text.
void ExpectSurvivesTheText(const Painting& painting, const PaintSettings& settings) {
    const ProjectData saved = ProjectDataOf(painting, settings);
    const ProjectData read = ParseProject(ProjectText(saved), "round.xml");
    ASSERT_EQ(read, saved);

    Painting loaded;
    PaintSettings loadedSettings;
    ApplyProject(read, loaded, loadedSettings);
    ExpectSameModel(loaded, painting);
    EXPECT_EQ(ProjectDataOf(loaded, loadedSettings), saved);
    RedrawPainting(loaded, loadedSettings);
    ASSERT_TRUE(loaded.PaintBitmap == painting.PaintBitmap)
        << "pen " << settings.WidthBar << ", edge " << settings.CBEdge;
}

class ProjectRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(ProjectRoundTrip, GivesTheIdenticalModelAndABitIdenticalPicture) {
    RandomSource random(GetParam() * 1000 + 17);
    int made = 0;
    for (int round = 0; round < 200; ++round) {
        Painting painting;
        painting.PaintType = static_cast<uint8_t>(GetParam());
        painting.Palette = RandomPalette(random);
        const PaintSettings settings = RandomSettings(random);
        painting.PaintWidth = static_cast<int32_t>(settings.HorSpin);
        painting.PaintHeight = static_cast<int32_t>(settings.VerSpin);
        painting.GridStep = GridStepOf(settings);
        if (!StartBrastelin(painting, settings, random)) {
            continue; // a grid with too few lines makes no painting
        }
        ++made;
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectSurvivesTheText(painting, settings);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_GT(made, 100); // type 2 makes none when a thick pen leaves no room for a grid
}

INSTANTIATE_TEST_SUITE_P(EachPaintingType, ProjectRoundTrip, ::testing::Values(1, 2),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

TEST(ProjectFile, AFullSizePaintingSurvivesTheFile) {
    test::TempFolder folder;
    RandomSource random(4);
    Painting painting;
    PaintSettings settings;
    settings.IterBar = 7;
    settings.MinBar = 1;
    settings.GridSize = 2;
    settings.WidthBar = 3;
    painting.PaintWidth = 4800;
    painting.PaintHeight = 4800;
    painting.GridStep = GridStepOf(settings);
    ASSERT_TRUE(StartBrastelin(painting, settings, random));
    WriteProjectFile(folder / "big.xml", ProjectDataOf(painting, settings));

    Painting loaded;
    PaintSettings loadedSettings;
    ApplyProject(ReadProjectFile(folder / "big.xml"), loaded, loadedSettings);
    ExpectSameModel(loaded, painting);
    RedrawPainting(loaded, loadedSettings);
    EXPECT_TRUE(loaded.PaintBitmap == painting.PaintBitmap);
    EXPECT_EQ(test::FileCount(folder.Path()), 1u);
}

// A pen wider than a small painting insets its frame past the opposite side: the first area is
// turned over and reaches outside the painting. The file must still open.
TEST(ProjectFile, APaintingNarrowerThanItsPenSurvivesTheFile) {
    const struct {
        int32_t width, height, pen;
    } cases[] = {{16, 16, 40}, {20, 16, 25}, {17, 16, 40}, {32, 16, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", pen " +
                     std::to_string(c.pen));
        RandomSource random(11);
        Painting painting;
        PaintSettings settings;
        settings.CBRandom = false;
        settings.WidthBar = c.pen;
        painting.PaintWidth = c.width;
        painting.PaintHeight = c.height;
        painting.GridStep = GridStepOf(settings);
        ASSERT_TRUE(StartBrastelin(painting, settings, random));
        ASSERT_GT(painting.Areas[1].Left, painting.Areas[1].Right);
        ExpectSurvivesTheText(painting, settings);
    }
}

} // namespace
} // namespace brastelin
