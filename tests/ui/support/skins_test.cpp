#include "ui/support/skins.h"

#include <QPalette>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

using brastelin::LoadSkin;
using brastelin::SkinCount;

namespace {

double Luminance(const QColor& colour) {
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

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
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                EXPECT_GE(Contrast(palette.color(group, pair.text),
                                   palette.color(group, pair.background)),
                          4.5)
                    << brastelin::CompressedSkinList[static_cast<std::size_t>(index)].DisplayName
                    << " role " << pair.text << " on " << pair.background;
            }
        }
        EXPECT_FALSE(LoadSkin(index).StyleSheet.isEmpty()) << index;
    }
}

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
