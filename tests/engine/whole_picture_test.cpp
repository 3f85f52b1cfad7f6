// Whole pictures pinned by a hash of every pixel, for fixed seeds and parameter sets of both
// painting types. The drawing may be reorganised for speed; what people see must not change by
// a single pixel.
#include "engine/alt_post_process.h"
#include "engine/create_painting.h"
#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/post_process.h"
#include "engine/random_source.h"
#include "test_paintings.h"
#include "tests/support/fresh_settings.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace brastelin {
namespace {

using testing::FalseRepeatMark;
using testing::MakePainting;

// FNV-1a over the size and every pixel.
uint64_t PictureHash(const Bitmap32& bitmap) {
    uint64_t hash = 0xCBF29CE484222325ULL;
    const auto mix = [&hash](uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash = (hash ^ ((value >> shift) & 0xFF)) * 0x100000001B3ULL;
        }
    };
    mix(static_cast<uint32_t>(bitmap.Width()));
    mix(static_cast<uint32_t>(bitmap.Height()));
    const size_t pixels = static_cast<size_t>(bitmap.Width()) * bitmap.Height();
    for (size_t i = 0; i < pixels; ++i) {
        mix(bitmap.Bits()[i]);
    }
    return hash;
}

// Short enough for a row of the table.
PaintSettings Fresh() {
    return test::FreshSettings();
}

struct PictureCase {
    std::string name;
    int32_t width;
    int32_t height;
    uint8_t type;
    uint64_t seed;
    PaintSettings settings;
    // The picture after the creation, and after a recolouring of the same division with the
    // shares 30, 0, 20, 40 (the type's own colouring draws new random numbers for type 2).
    uint64_t created;
    uint64_t recoloured;
};

PaintSettings With(void (*change)(PaintSettings&)) {
    PaintSettings s = Fresh();
    change(s);
    return s;
}

const PictureCase kPictures[] = {
    {"Type1Fresh", 1200, 800, 1, 1, Fresh(), 1645466234732568616u, 4735301751325342312u},
    {"Type1OtherSeed", 1200, 800, 1, 7, Fresh(), 1927827610693503720u, 10620966360400226792u},
    {"Type1OddPenNoEdge", 1000, 700, 1, 2,
     With([](PaintSettings& s) { s.WidthBar = 5, s.CBEdge = false; }), 11244871699963199945u,
     5348101956700417559u},
    {"Type1PenOne", 640, 480, 1, 3, With([](PaintSettings& s) { s.WidthBar = 1; }),
     15959924768090105013u, 14784032610403263569u},
    {"Type1DeepMerged", 1600, 1200, 1, 4,
     With([](PaintSettings& s) { s.IterBar = 7, s.CBMerge = true; }), 10188832509604892447u,
     4477313187512901727u},
    {"Type1DeepMergedNoEdge", 900, 1300, 1, 5,
     With([](PaintSettings& s) { s.IterBar = 7, s.CBMerge = true, s.CBEdge = false; }),
     4045709514656551267u, 9951091611961797987u},
    // Rings wider than the areas, and extra lines of an odd pen that leave their area.
    {"Type1ThickPenFineGrid", 800, 600, 1, 6,
     With([](PaintSettings& s) { s.WidthBar = 16, s.GridSize = 2, s.IterBar = 7, s.MinBar = 1; }),
     11597152047863442914u, 9928685523748112034u},
    {"Type1ThickOddPenNoEdge", 500, 400, 1, 8, With([](PaintSettings& s) {
         s.WidthBar = 13, s.GridSize = 2, s.IterBar = 6, s.MinBar = 1, s.CBEdge = false;
     }),
     4844632793317876570u, 4489262180337936771u},
    // The first split may leave empty or inverted areas on a frame this small.
    {"Type1TinyFrame", 40, 30, 1, 9,
     With([](PaintSettings& s) { s.WidthBar = 8, s.GridSize = 16; }), 12791228328329273299u,
     12791228328329273299u},
    {"Type1NoLargerThanThePen", 30, 20, 1, 10,
     With([](PaintSettings& s) { s.WidthBar = 24, s.CBEdge = false; }), 6125002986956936815u,
     6125002986956936815u},
    {"Type2Fresh", 1200, 800, 2, 1, Fresh(), 10953487003328306984u, 3974181474527696296u},
    {"Type2FineGridNoEdge", 1500, 1100, 2, 2,
     With([](PaintSettings& s) { s.GridSize = 8, s.CBEdge = false; }), 4338957618717474354u,
     5474118685612785442u},
    {"Type2PenOne", 700, 500, 2, 3, With([](PaintSettings& s) { s.WidthBar = 1, s.GridSize = 2; }),
     7460943481705888581u, 9776869715407316763u},
    {"Type2OddPenCapReached", 900, 900, 2, 4,
     With([](PaintSettings& s) { s.WidthBar = 7, s.MinBar = 1; }), 14131070762515722706u,
     951464384478908590u},
    {"Type2ThickPen", 800, 600, 2, 5,
     With([](PaintSettings& s) { s.WidthBar = 40, s.GridSize = 2; }), 13510017175786016290u,
     9175984832754736706u},
    {"Type2NoCap", 1000, 600, 2, 6, With([](PaintSettings& s) { s.MinBar = 80, s.WidthBar = 3; }),
     14897228789816726273u, 6336138379947284804u},
};

class WholePicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(WholePicture, IsTheSameEveryPixel) {
    const PictureCase& c = GetParam();
    auto p = MakePainting(c.width, c.height, c.settings);
    p->PaintType = c.type;
    RandomSource random(c.seed);
    ASSERT_TRUE(StartBrastelin(*p, c.settings, random));
    EXPECT_EQ(PictureHash(p->PaintBitmap), c.created);
    EXPECT_EQ(FalseRepeatMark(p->PaintBitmap), -1);

    PaintSettings recolour = c.settings;
    recolour.RedSpin = 30;
    recolour.BlueSpin = 0;
    recolour.YellowSpin = 20;
    recolour.WhiteSpin = 40;
    if (c.type == 1) {
        PostProcess(*p, recolour);
    } else {
        AltPostProcess(*p, recolour, random);
    }
    EXPECT_EQ(PictureHash(p->PaintBitmap), c.recoloured);
    EXPECT_EQ(FalseRepeatMark(p->PaintBitmap), -1);
}

INSTANTIATE_TEST_SUITE_P(Pinned, WholePicture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return info.param.name; });

// The rows a new painting repeats are known, so that readers of the picture can pass over them.
TEST(WholePicture, KnowsAlmostEveryRowItRepeats) {
    for (uint8_t type : {1, 2}) {
        auto p = MakePainting(1200, 800, Fresh());
        p->PaintType = type;
        RandomSource random(1);
        ASSERT_TRUE(StartBrastelin(*p, Fresh(), random));
        const Bitmap32& b = p->PaintBitmap;
        int32_t repeating = 0;
        int32_t known = 0;
        for (int32_t y = 1; y < b.Height(); ++y) {
            repeating += std::equal(b.Row(y), b.Row(y) + b.Width(), b.Row(y - 1)) ? 1 : 0;
            known += b.RepeatsRowAbove(y) ? 1 : 0;
        }
        EXPECT_GE(known, repeating * 95 / 100) << "type " << int{type};
    }
}

// Tables an editor can leave behind: areas that overlap and a gap that no area covers. A
// recolouring keeps whatever the gap showed; the second type's white canvas covers it.
TEST(WholePicture, TablesThatDoNotTileTheCanvas) {
    for (uint8_t type : {1, 2}) {
        PaintSettings s = Fresh();
        s.WidthBar = 5;
        auto p = MakePainting(200, 150, s);
        p->PaintType = type;
        p->PaintBitmap.Resize(200, 150);
        p->PaintBitmap.Clear(0xFF123456);
        p->AreaCount = 4;
        p->Areas[1] = {2, 2, 120, 90};
        p->Areas[2] = {100, 60, 198, 148}; // overlaps slot 1
        p->Areas[3] = {2, 90, 60, 148};    // leaves 60 .. 100 x 90 .. 148 uncovered
        p->Areas[4] = {120, 2, 198, 60};
        for (int32_t k = 1; k <= 4; ++k) {
            p->AreaSizes[k] = p->Areas[k].Width() * p->Areas[k].Height();
        }
        RandomSource random(11);
        if (type == 1) {
            PostProcess(*p, s);
        } else {
            AltPostProcess(*p, s, random);
        }
        EXPECT_EQ(PictureHash(p->PaintBitmap),
                  type == 1 ? 14683433586889718468u : 980943954749852239u)
            << "type " << int{type};
    }
}

} // namespace
} // namespace brastelin
