#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_source.h"
#include "ui/support/painting_advice.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

using namespace brastelin;

namespace {

struct Made {
    std::unique_ptr<Painting> painting = std::make_unique<Painting>();
    PaintSettings settings;
    bool created = false;
};

// A painting made as the window makes one, with the design values otherwise.
Made MakePainting(int32_t type, int32_t width, int32_t height, int32_t gridSize, int32_t pen) {
    Made made;
    PaintSettings& s = made.settings;
    s.GridSize = gridSize;
    s.WidthBar = pen;
    s.IterBar = 5;
    Painting& p = *made.painting;
    p.PaintType = static_cast<uint8_t>(type);
    p.PaintWidth = width;
    p.PaintHeight = height;
    p.GridStep = GridStepOf(s);
    RandomSource random(7);
    made.created = StartBrastelin(p, s, random);
    return made;
}

QString Advice(int32_t type, int32_t width, int32_t height, int32_t gridSize, int32_t pen) {
    const Made made = MakePainting(type, width, height, gridSize, pen);
    return PaintingAdvice(*made.painting, made.settings, made.created);
}

} // namespace

TEST(PaintingAdvice, NamesTheParameterToLowerWhenThePaintingCannotBeDivided) {
    const struct {
        int32_t type, width, height, gridSize, pen;
        const char* advice; // empty: a divided painting needs no word
    } cases[] = {
        // The baseplate sizes with the fresh-install grid 40 and pen 4.
        {1, 32, 32, 20, 4, "Lower Grid size to 8 or less."},
        {1, 48, 48, 20, 4, "Lower Grid size to 14 or less."},
        {1, 48, 96, 20, 4, "Lower Grid size to 14 or less."},
        // The pen leaves a 2-pixel frame: no grid gives room for a line.
        {1, 48, 48, 2, 40, "Lower Pen width to 37 or less."},
        {1, 1200, 800, 20, 4, ""},
        // The second type stops without a painting: too few lines for its pen.
        {2, 48, 48, 20, 12, "Lower Grid size to 4 and Pen width to 8 or less."},
        {2, 1200, 800, 20, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.width << " x " << c.height
                                        << ", grid " << c.gridSize << ", pen " << c.pen);
        const QString advice = Advice(c.type, c.width, c.height, c.gridSize, c.pen);
        const bool expected =
            *c.advice == '\0' ? advice.isEmpty() : advice.endsWith(QString::fromLatin1(c.advice));
        EXPECT_TRUE(expected) << advice.toStdString();
    }
}

// The advice holds: the lowered value divides the painting, whatever the random source draws.
TEST(PaintingAdvice, TheLoweredGridDividesThePainting) {
    for (int32_t seed = 0; seed < 20; ++seed) {
        for (const int32_t side : {32, 48}) {
            PaintSettings s;
            s.GridSize = side == 32 ? 4 : 7;
            s.WidthBar = 4;
            s.IterBar = 5;
            Painting p;
            p.PaintWidth = side;
            p.PaintHeight = side;
            p.GridStep = GridStepOf(s);
            RandomSource random(static_cast<uint64_t>(seed));
            ASSERT_TRUE(StartBrastelin(p, s, random));
            EXPECT_GE(p.AreaCount, 4) << side << " seed " << seed;
            EXPECT_TRUE(PaintingAdvice(p, s, true).isEmpty());
        }
    }
}

TEST(PaintingAdvice, SaysWhichColourTookEveryArea) {
    PaintSettings s;
    s.RedSpin = 100; // the red sum reaches its threshold only past the last area
    Painting p;
    p.PaintWidth = 400;
    p.PaintHeight = 400;
    p.GridStep = GridStepOf(s);
    RandomSource random(3);
    ASSERT_TRUE(StartBrastelin(p, s, random));
    EXPECT_EQ(PaintingAdvice(p, s, true),
              "Every area is red: lower its share or raise the others.");

    s.RedSpin = s.BlueSpin = s.YellowSpin = s.WhiteSpin = 0;
    ASSERT_TRUE(StartBrastelin(p, s, random));
    EXPECT_TRUE(PaintingAdvice(p, s, true).startsWith("Every area is black"));
}
