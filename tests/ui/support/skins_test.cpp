#include "tests/ui/window/window_fixture.h"
#include "ui/dialogs/skin_dialog.h"
#include "ui/support/skins.h"

#include <QAction>
#include <QListWidget>
#include <QTimer>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

using brastelin::LoadSkin;
using brastelin::SelectSkinDlg;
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

// Hands the skin dialog, once it is up, to answer, which must close it.
void AnswerSkinDialog(std::function<void(SelectSkinDlg&)> answer, bool& answered) {
    QTimer::singleShot(0, [answer = std::move(answer), &answered] {
        auto* dialog = qobject_cast<SelectSkinDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answered = true;
        answer(*dialog);
    });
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

// The dialog always starts at the first skin, and confirming it restyles the program and
// keeps the choice for the next start.
TEST_F(WindowTest, SkinDialogStartsAtSnowLeopardAndTheChoiceSurvivesARestart) {
    // Without "Start defaults" off, the defaults section would choose the skin at each start.
    WriteSettings("[Settings]\nSkin=4\nAutosave=1\nStart defaults=0\n");
    OpenWindow();
    ASSERT_EQ(qApp->styleSheet(), LoadSkin(4).StyleSheet);

    bool answered = false;
    AnswerSkinDialog(
        [](SelectSkinDlg& dialog) {
            auto* list = dialog.findChild<QListWidget*>("SkinList");
            EXPECT_EQ(dialog.windowTitle(), "Select skin");
            EXPECT_EQ(dialog.SelectedSkin(), 0);
            EXPECT_EQ(list->currentItem()->text(), "Snow Leopard");
            ASSERT_EQ(list->count(), SkinCount);
            EXPECT_EQ(list->item(8)->text(), "2010 Black");
            list->setCurrentRow(7);
            dialog.accept();
        },
        answered);
    const QSize client = form->centralWidget()->size();
    form->findChild<QAction*>("Skin1")->trigger();
    ASSERT_TRUE(answered);
    EXPECT_EQ(qApp->styleSheet(), LoadSkin(7).StyleSheet);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->centralWidget()->size(), client);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              LoadSkin(7).Palette.color(QPalette::Window));

    form->close();
    EXPECT_TRUE(ReadSettings().contains("Skin=7"));
    brastelin::ApplySkin(2); // as another run would have left it
    OpenWindow();
    EXPECT_EQ(qApp->styleSheet(), LoadSkin(7).StyleSheet);
}

TEST_F(WindowTest, CancellingTheSkinDialogKeepsTheSkin) {
    WriteSettings("[Settings]\nSkin=3\nAutosave=1\nStart defaults=0\n");
    OpenWindow();
    bool answered = false;
    AnswerSkinDialog(
        [](SelectSkinDlg& dialog) {
            dialog.findChild<QListWidget*>("SkinList")->setCurrentRow(5);
            dialog.reject();
        },
        answered);
    form->findChild<QAction*>("Skin1")->trigger();
    ASSERT_TRUE(answered);
    EXPECT_EQ(qApp->styleSheet(), LoadSkin(3).StyleSheet);
    form->close();
    EXPECT_TRUE(ReadSettings().contains("Skin=3"));
}

// The preview dresses only its sample: the program keeps its skin until the choice is made.
TEST_F(WindowTest, SkinPreviewLeavesTheProgramAlone) {
    SelectSkinDlg dialog(form.get());
    auto* preview = dialog.findChild<QWidget*>("SkinPreview");
    dialog.findChild<QListWidget*>("SkinList")->setCurrentRow(8);
    EXPECT_EQ(preview->styleSheet(), LoadSkin(8).StyleSheet);
    EXPECT_EQ(preview->palette().color(QPalette::Window),
              LoadSkin(8).Palette.color(QPalette::Window));
    // Each control of the sample takes it, not only the sample's frame.
    for (QWidget* control : preview->findChildren<QWidget*>()) {
        EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::WindowText),
                  LoadSkin(8).Palette.color(QPalette::Active, QPalette::WindowText))
            << control->metaObject()->className();
    }
    EXPECT_EQ(qApp->styleSheet(), LoadSkin(0).StyleSheet);
}

TEST_F(WindowTest, ASkinOutOfRangeLoadsTheFirstSkin) {
    for (const char* skin : {"-1", "9", "250"}) {
        brastelin::ApplySkin(5);
        WriteSettings(QByteArray("[Settings]\nSkin=") + skin + "\nAutosave=1\nStart defaults=0\n");
        OpenWindow();
        EXPECT_EQ(qApp->styleSheet(), LoadSkin(0).StyleSheet) << skin;
        form->close();
        EXPECT_TRUE(ReadSettings().contains("Skin=0")) << skin;
    }
}

// A skin's menu bar may be taller or shorter than another's; the client area keeps its size.
TEST_F(WindowTest, EverySkinKeepsTheClientAreaAsDesigned) {
    for (int32_t index = 0; index < SkinCount; ++index) {
        WriteSettings("[Settings]\nSkin=" + QByteArray::number(index) + "\nStart defaults=0\n");
        OpenWindow();
        EXPECT_EQ(form->centralWidget()->size(), QSize(797, 504)) << index;
    }
}
