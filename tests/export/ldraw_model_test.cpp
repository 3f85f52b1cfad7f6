#include "engine/bitmap32.h"
#include "export/brick_colour_map.h"
#include "export/ldraw_model.h"
#include "export/parts_list.h"
#include "export_paintings.h"
#include "tests/support/temp_folder.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace brastelin {
namespace {

using test::PaintingCase;

// A line of type 1: a part placed in the model.
struct ModelPart {
    int32_t colour;
    std::array<int32_t, 3> at;
    std::array<int32_t, 9> turn;
    std::string file;
};

// A model read back: its header lines before the first part, and its parts step by step;
// comments ("0 //") among the parts are skipped.
struct Model {
    std::vector<std::string> header;
    std::vector<std::vector<ModelPart>> steps;
};

Model ReadModel(const std::string& text) {
    Model model;
    std::vector<ModelPart> step;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(line.ends_with('\r')) << line;
        line.pop_back();
        std::istringstream fields(line);
        int type = -1;
        fields >> type;
        if (type == 1) {
            ModelPart part;
            fields >> part.colour;
            for (int32_t& n : part.at) {
                fields >> n;
            }
            for (int32_t& n : part.turn) {
                fields >> n;
            }
            fields >> part.file;
            EXPECT_FALSE(fields.fail()) << line;
            step.push_back(part);
        } else if (line.starts_with("0 //") && !(model.steps.empty() && step.empty())) {
            continue;
        } else if (line == "0 STEP") {
            model.steps.push_back(std::move(step));
            step.clear();
        } else {
            EXPECT_EQ(type, 0) << line;
            EXPECT_TRUE(model.steps.empty() && step.empty()) << "a command among the parts";
            model.header.push_back(line);
        }
    }
    EXPECT_TRUE(step.empty()) << "parts after the last step";
    return model;
}

constexpr std::array<int32_t, 9> Lengthwise{1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr std::array<int32_t, 9> Turned{0, 0, 1, 0, 1, 0, -1, 0, 0};

// The studs a plate of the model stands on, from its part, place and turn.
Rect StudsUnder(const ModelPart& part) {
    const auto number = part.file.substr(0, part.file.size() - 4);
    const auto found = std::find(PlatePartNumbers.begin(), PlatePartNumbers.end(), number);
    EXPECT_NE(found, PlatePartNumbers.end()) << part.file;
    EXPECT_TRUE(part.file.ends_with(".dat")) << part.file;
    EXPECT_TRUE(part.turn == Lengthwise || part.turn == Turned) << part.file;
    const PlateSize& size = PlateCatalogue[static_cast<size_t>(found - PlatePartNumbers.begin())];
    const int32_t across = part.turn == Lengthwise ? size.Long : size.Narrow;
    const int32_t down = part.turn == Lengthwise ? size.Narrow : size.Long;
    const int32_t left = (part.at[0] - across * LDrawStud / 2) / LDrawStud;
    const int32_t top = (-part.at[2] - down * LDrawStud / 2) / LDrawStud;
    EXPECT_EQ(part.at[1], -LDrawPlateHeight) << "a plate not on the baseplate";
    return Rect{left, top, left + across, top + down};
}

class ModelOfPainting : public ::testing::TestWithParam<std::tuple<PaintingCase, int>> {};

// Read back, every step holds one baseplate in its place and plates that cover its studs
// exactly once in the brick colours of the pixels, and the plates are those of the parts list.
TEST_P(ModelOfPainting, CoversEachBaseplateOnceInTheMappedColours) {
    const auto& [paintingCase, plateItem] = GetParam();
    const auto painting = test::MakeExportPainting(paintingCase);
    ASSERT_NE(painting, nullptr);
    const Bitmap32& bitmap = painting->PaintBitmap;
    BrickChoices choices{};
    choices[ColourBlue] = 42; // Medium Blue
    const BrickColourMap bricks(painting->Palette, choices);
    const PartsList parts = MakePartsList(
        bitmap, painting->Palette, LayoutOf(plateItem, bitmap.Width(), bitmap.Height()), choices);
    const PlateLayout& layout = parts.Layout;
    const Model model = ReadModel(LDrawModelOf(parts, "study"));

    ASSERT_GE(model.header.size(), 3u);
    EXPECT_EQ(model.header[0], "0 study");
    EXPECT_EQ(model.header[1], "0 Name: study.ldr");
    ASSERT_EQ(model.steps.size(), static_cast<size_t>(layout.PlateCount()));
    std::map<std::pair<std::string, int32_t>, int64_t> plates;
    for (int32_t index = 0; index < layout.PlateCount(); ++index) {
        const auto& step = model.steps[static_cast<size_t>(index)];
        ASSERT_FALSE(step.empty());
        const ModelPart& base = step.front();
        EXPECT_EQ(base.file, plateItem == ThirtyTwoStuds ? "3811.dat" : "4186.dat");
        EXPECT_EQ(base.colour, 71);
        const int32_t side = layout.PlateWidth * LDrawStud;
        EXPECT_EQ(base.at, (std::array<int32_t, 3>{index % layout.Across * side + side / 2, 0,
                                                   -(index / layout.Across * side + side / 2)}));

        const Rect baseplate = layout.PlateRect(index);
        std::vector<int> covered(static_cast<size_t>(baseplate.Width() * baseplate.Height()), 0);
        for (size_t k = 1; k < step.size(); ++k) {
            const Rect r = StudsUnder(step[k]);
            ASSERT_TRUE(r.Left >= baseplate.Left && r.Top >= baseplate.Top &&
                        r.Right <= baseplate.Right && r.Bottom <= baseplate.Bottom)
                << step[k].file << " off baseplate " << index;
            for (int32_t y = r.Top; y < r.Bottom; ++y) {
                for (int32_t x = r.Left; x < r.Right; ++x) {
                    ASSERT_EQ(step[k].colour, bricks.For(bitmap.Pixel(x, y)).LDraw)
                        << x << ", " << y;
                    ++covered[static_cast<size_t>((y - baseplate.Top) * baseplate.Width() +
                                                  (x - baseplate.Left))];
                }
            }
            ++plates[{step[k].file, step[k].colour}];
        }
        for (const int n : covered) {
            ASSERT_EQ(n, 1) << "baseplate " << index;
        }
    }

    std::map<std::pair<std::string, int32_t>, int64_t> listed;
    for (const ColourParts& colour : parts.Colours) {
        for (size_t size = 0; size < PlateCatalogue.size(); ++size) {
            if (colour.Plates[size] > 0) {
                listed[{std::string(PlatePartNumbers[size]) + ".dat", colour.Brick.LDraw}] +=
                    colour.Plates[size];
            }
        }
    }
    EXPECT_EQ(plates, listed);
}

INSTANTIATE_TEST_SUITE_P(
    Paintings, ModelOfPainting,
    ::testing::Values(std::tuple{PaintingCase{1, 3, false, 41, 100, 70}, ThirtyTwoStuds},
                      std::tuple{PaintingCase{2, 2, true, 42, 96, 48}, FortyEightStuds}));

TEST(LDrawModelOf, KeepsANameOnItsLine) {
    Bitmap32 bitmap;
    bitmap.Resize(32, 32);
    bitmap.Clear(DefaultPalette[ColourWhite]);
    const PartsList parts = MakePartsList(bitmap, DefaultPalette, LayoutOf(ThirtyTwoStuds, 32, 32));
    const Model model = ReadModel(LDrawModelOf(parts, "two\nlines\r"));
    EXPECT_EQ(model.header[0], "0 two lines ");
    ASSERT_EQ(model.steps.size(), 1u);
    EXPECT_EQ(model.steps[0].size(), 1u + 16u); // the baseplate and sixteen 8 x 8 plates
}

TEST(WriteLDrawFile, NamesThePaintingAfterTheFileAndRefusesPegs) {
    test::TempFolder folder;
    Bitmap32 bitmap;
    bitmap.Resize(30, 30);
    bitmap.Clear(DefaultPalette[ColourWhite]);
    const auto file = folder / "wall.ldr";
    WriteLDrawFile(file, MakePartsList(bitmap, DefaultPalette, LayoutOf(ThirtyTwoStuds, 30, 30)));
    EXPECT_TRUE(test::ReadBytes(file).starts_with("0 wall\r\n0 Name: wall.ldr\r\n"));

    const auto pegs = folder / "pegs.ldr";
    EXPECT_THROW(
        WriteLDrawFile(pegs, MakePartsList(bitmap, DefaultPalette, LayoutOf(ThirtyPegs, 30, 30))),
        std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(pegs));
}

} // namespace
} // namespace brastelin
