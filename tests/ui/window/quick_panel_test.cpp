#include "engine/baseplate_table.h"
#include "tests/ui/window/window_fixture.h"

#include <QLabel>
#include <string>

using brastelin::BaseplateFor;

TEST(BaseplateFor, TreatsAnIndexWithoutARowAsNoBaseplate) {
    for (const int index : {-1, 8, 1000}) {
        EXPECT_EQ(BaseplateFor(index).Horizontal, 16) << index;
        EXPECT_EQ(BaseplateFor(index).Vertical, 16) << index;
    }
    EXPECT_EQ(BaseplateFor(6).Horizontal, 49);
    EXPECT_EQ(BaseplateFor(6).Vertical, 69);
}

struct BaseplateCase {
    int plate;
    int across;
    int down;
    QSize size;       // the painting size in force
    QSize spinValues; // what the manual size spin edits show
};

void PrintTo(const BaseplateCase& c, std::ostream* out) {
    *out << "plate " << c.plate << ", " << c.across << " x " << c.down;
}

class BaseplateSize : public WindowTest, public ::testing::WithParamInterface<BaseplateCase> {};

TEST_P(BaseplateSize, FollowsThePlatesWhileTheSpinEditsShowTheClampedSize) {
    const BaseplateCase& c = GetParam();
    auto* plates = Find<QComboBox>("PlateBox");
    auto* across = Find<QSpinBox>("HorSize");
    auto* down = Find<QSpinBox>("VerSize");
    QTest::mouseClick(Find<QWidget>("SizeCtrlBtn"), Qt::LeftButton);
    // Start from other values, so that every choice below is a change.
    Choose(plates, 2);
    Type(across, 5);
    Type(down, 5);

    Choose(plates, c.plate);
    Type(across, c.across);
    Type(down, c.down);

    EXPECT_EQ(Text("Label8"),
              QString("Size: %1 x %2 pixels").arg(c.size.width()).arg(c.size.height()));
    EXPECT_EQ(Text("Label11"),
              QString("Corrected for pen width: %1 x %2").arg(c.size.width()).arg(c.size.height()));
    EXPECT_EQ(Find<QSpinBox>("HorSpin")->value(), c.spinValues.width());
    EXPECT_EQ(Find<QSpinBox>("VerSpin")->value(), c.spinValues.height());
}

INSTANTIATE_TEST_SUITE_P(Plates, BaseplateSize,
                         ::testing::Values(BaseplateCase{0, 1, 1, {16, 16}, {48, 48}},
                                           BaseplateCase{6, 2, 3, {98, 207}, {98, 207}},
                                           BaseplateCase{7, 24, 24, {1656, 1176}, {1656, 1176}}),
                         [](const ::testing::TestParamInfo<BaseplateCase>& info) {
                             const BaseplateCase& c = info.param;
                             return "Plate" + std::to_string(c.plate) + "_" +
                                    std::to_string(c.across) + "x" + std::to_string(c.down);
                         });

TEST_F(WindowTest, AManualSizeChangeTakesOverFromTheBaseplate) {
    QTest::mouseClick(Find<QWidget>("SizeCtrlBtn"), Qt::LeftButton);
    Type(Find<QSpinBox>("HorSize"), 2);
    Type(Find<QSpinBox>("HorSize"), 1);
    ASSERT_EQ(Text("Label8"), "Size: 16 x 16 pixels");

    QTest::mouseClick(Find<QWidget>("ManualCtrlBtn"), Qt::LeftButton);
    QTest::keyClick(Find<QSpinBox>("HorSpin"), Qt::Key_Up);

    EXPECT_EQ(Text("Label8"), "Size: 64 x 48 pixels");
    EXPECT_EQ(Text("Label11"), "Corrected for pen width: 64 x 48");
}

TEST_F(WindowTest, APlateIndexWithoutARowGivesNoBaseplateSizes) {
    Type(Find<QSpinBox>("HorSize"), 3);
    Find<QComboBox>("PlateBox")->setCurrentIndex(-1); // as an out-of-range stored value leaves it

    EXPECT_EQ(Text("Label8"), "Size: 48 x 16 pixels");
}
