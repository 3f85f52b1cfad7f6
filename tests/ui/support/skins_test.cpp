/*
 * Checks the skins in two ways. It reads each skin's palette and style sheet directly, and it
 * parses palette text, which sets only the named colour group and reports the line it cannot read.
 * It also applies each skin in turn, grabs real radio buttons and scroll bars, asks the current
 * style where the indicator, handle and groove lie, and measures the grabbed pixels by contrast
 * ratio. Tests on the SkinsLook fixture change the applied skin, so the fixture applies skin 0
 * when each of them ends.
 */
#include "ui/support/colour_contrast.h"
#include "ui/support/skins.h"

#include <QPalette>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>
#include <stdexcept>

using brastelin::ApplySkin;
using brastelin::LoadSkin;
using brastelin::SkinCount;

namespace {

double Contrast(const QColor& a, const QColor& b) {
    return brastelin::ContrastRatio(a, b);
}

// Callers pass only indices from 0 up to SkinCount - 1.
const char* SkinName(int32_t index) {
    return brastelin::CompressedSkinList[static_cast<size_t>(index)].DisplayName;
}

// The pixels of the picture that stand out from the colour by 3:1 or more.
int StandingOut(const QImage& picture, const QRect& area, const QColor& colour) {
    int count = 0;
    // QRect's bottom and right are inclusive, so the loops use <=: a rect with top 0 and bottom 15
    // covers 16 rows.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += Contrast(picture.pixelColor(x, y), colour) >= 3.0 ? 1 : 0;
        }
    }
    return count;
}

class SkinsLook : public ::testing::Test {
protected:
    // Without this, the last skin a test applied would stay in place for the tests that run after
    // it.
    void TearDown() override { ApplySkin(0); }
};

} // namespace

// Text on every background the palette pairs it with stays readable, in every skin.
TEST(SkinsTest, EverySkinKeepsItsTextReadable) {
    const struct {
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    } pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    for (int32_t index = 0; index < SkinCount; ++index) {
        const QPalette palette = LoadSkin(index).Palette;
        for (const auto& pair : pairs) {
            // Only the Active and Inactive groups are held to 4.5:1; Disabled text is not checked
            // here.
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                EXPECT_GE(Contrast(palette.color(group, pair.text),
                                   palette.color(group, pair.background)),
                          4.5)
                    << SkinName(index) << " role " << pair.text << " on " << pair.background;
            }
        }
        EXPECT_FALSE(LoadSkin(index).StyleSheet.isEmpty()) << index;
    }
}

// A role with no group, such as Window, sets every group, so Disabled.Window is also set. A
// group-qualified role sets that group only. Comment lines, blank lines and spaces around the
// parts are skipped.
TEST(SkinsTest, PaletteTextSetsTheNamedGroupOnly) {
    const QPalette palette = brastelin::ParsePalette(QStringLiteral(
        "# a comment\n\nWindow = #102030\n  Disabled.Text=#aabbcc  \nInactive.Base = #010203\n"));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Window), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Window), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), QColor(0xaa, 0xbb, 0xcc));
    EXPECT_NE(palette.color(QPalette::Active, QPalette::Text), QColor(0xaa, 0xbb, 0xcc));
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Base), QColor(1, 2, 3));
    EXPECT_NE(palette.color(QPalette::Active, QPalette::Base), QColor(1, 2, 3));
}

TEST(SkinsTest, PaletteTextNamesTheLineItCannotRead) {
    // The lines lack the '=', misspell the role, give a bad hex colour, use a group the parser
    // rejects, or give no value.
    const char* badLines[] = {"Window #ffffff", "Windw = #ffffff", "Window = #gggggg",
                              "Enabled.Window = #ffffff", "Window ="};
    for (const char* bad : badLines) {
        try {
            brastelin::ParsePalette(QStringLiteral("Base = #ffffff\n") + QString::fromLatin1(bad));
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
        }
    }
}

// A radio button shows that it is one, on the skin's background, and whether it is checked.
TEST_F(SkinsLook, RadioButtonsStandOutCheckedOrNot) {
    for (int32_t index = 0; index < SkinCount; ++index) {
        ApplySkin(index);
        QRadioButton off(QStringLiteral(" Type 1"));
        QRadioButton on(QStringLiteral(" Type 1"));
        on.setChecked(true);
        const QImage unchecked = off.grab().toImage();
        const QImage checked = on.grab().toImage();
        QStyleOptionButton option;
        option.initFrom(&off);
        const QRect indicator =
            off.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &off);
        const QColor window = off.palette().color(QPalette::Window);
        // Its ring: at least a circle of one pixel around the indicator.
        const int circle = static_cast<int>(3.14 * indicator.width());
        EXPECT_GE(StandingOut(unchecked, indicator, window), circle) << SkinName(index);
        // Counts the indicator pixels that checking changes by 3:1 or more, which is where the dot
        // is drawn.
        int changed = 0;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
            for (int x = indicator.left(); x <= indicator.right(); ++x) {
                changed +=
                    Contrast(checked.pixelColor(x, y), unchecked.pixelColor(x, y)) >= 3.0 ? 1 : 0;
            }
        }
        // Its dot: a tenth of the square at least.
        EXPECT_GE(changed, indicator.width() * indicator.height() / 10) << SkinName(index);
    }
}

TEST_F(SkinsLook, ScrollBarHandlesStandOutFromTheirGroove) {
    for (int32_t index = 0; index < SkinCount; ++index) {
        ApplySkin(index);
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            QScrollBar bar(orientation);
            bar.setRange(0, 100);
            bar.setPageStep(20);
            bar.setValue(40);
            // With range 0 to 100 and page step 20, a 200-pixel bar leaves the handle a visible
            // share of the groove.
            bar.resize(orientation == Qt::Horizontal ? QSize(200, 16) : QSize(16, 200));
            const QImage shown = bar.grab().toImage();
            // The option repeats the bar's orientation, range, page step and value, so
            // subControlRect gives the rects the bar was painted with.
            QStyleOptionSlider option;
            option.initFrom(&bar);
            option.orientation = orientation;
            option.maximum = 100;
            option.pageStep = 20;
            option.sliderPosition = option.sliderValue = 40;
            option.subControls = QStyle::SC_All;
            const auto rect = [&](QStyle::SubControl part) {
                return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
            };
            const QRect handle = rect(QStyle::SC_ScrollBarSlider);
            const QRect groove = rect(QStyle::SC_ScrollBarGroove);
            ASSERT_FALSE(handle.isEmpty());
            // The groove colour is read two pixels in from its top-left corner, at a point the
            // handle does not cover at value 40.
            const QColor trough = shown.pixelColor(groove.topLeft() + QPoint(2, 2));
            EXPECT_GE(Contrast(shown.pixelColor(handle.center()), trough), 3.0)
                << SkinName(index) << " " << orientation;
        }
    }
}
