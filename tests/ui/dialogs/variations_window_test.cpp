#include "engine/create_painting.h"
#include "engine/painting.h"
#include "export/bitmap_image.h"
#include "ui/dialogs/variations_window.h"
#include "ui/widgets/area_sampling.h"
#include "ui/widgets/variation_tile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace brastelin {
namespace {

// Variations of small paintings, seeds counted from 1, in a window on the offscreen screen.
class Variations : public ::testing::Test {
protected:
    Variations() {
        window = std::make_unique<VariationsWindow>([this] {
            Variation variation;
            variation.Settings.IterBar = 5;
            variation.Settings.WidthBar = 3;
            variation.Width = 300;
            variation.Height = 200;
            variation.Seed = ++lastSeed;
            return variation;
        });
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        WaitUntilMade();
    }

    void WaitUntilMade() {
        QElapsedTimer timer;
        timer.start();
        while (window->Pending() > 0 && timer.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ASSERT_EQ(window->Pending(), 0);
    }

    // The seed a tile's caption names.
    static uint64_t SeedOf(const VariationTile* tile) {
        return tile->Caption().section(' ', 1).toULongLong();
    }

    uint64_t lastSeed = 0;
    std::unique_ptr<VariationsWindow> window;
};

TEST_F(Variations, AreTwelveDistinctPaintingsEachReducedFromTheSeedUnderIt) {
    const auto& tiles = window->Tiles();
    ASSERT_EQ(tiles.size(), 12u);
    std::set<uint64_t> seeds;
    std::set<QByteArray> pictures;
    for (const VariationTile* tile : tiles) {
        ASSERT_TRUE(tile->IsReady());
        const QImage thumbnail = tile->Thumbnail();
        seeds.insert(SeedOf(tile));
        pictures.insert(QByteArray(reinterpret_cast<const char*>(thumbnail.constBits()),
                                   thumbnail.sizeInBytes()));

        Painting painting;
        painting.PaintWidth = 300;
        painting.PaintHeight = 200;
        PaintSettings settings;
        settings.IterBar = 5;
        settings.WidthBar = 3;
        painting.GridStep = GridStepOf(settings);
        ASSERT_TRUE(StartBrastelin(painting, settings, SeedOf(tile)));
        const Bitmap32& bitmap = painting.PaintBitmap;
        EXPECT_EQ(thumbnail, AreaSampled(SharedImageOf(bitmap), thumbnail.size(),
                                         {painting.PenColour, bitmap.RepeatedRows()})
                                 .Image())
            << tile->Caption().toStdString();
    }
    EXPECT_EQ(seeds.size(), 12u);
    EXPECT_EQ(pictures.size(), 12u);
}

TEST_F(Variations, MoreAddsTwelveAboveTheOlderOnesAndFocusesTheFirst) {
    window->MakeMore();
    WaitUntilMade();
    const auto& tiles = window->Tiles();
    ASSERT_EQ(tiles.size(), 24u);
    EXPECT_EQ(SeedOf(tiles[0]), 13u);
    EXPECT_EQ(SeedOf(tiles[11]), 24u);
    EXPECT_EQ(SeedOf(tiles[12]), 1u);
    EXPECT_LT(tiles[0]->y() + tiles[0]->parentWidget()->y(),
              tiles[12]->y() + tiles[12]->parentWidget()->y());
    EXPECT_EQ(QApplication::focusWidget(), tiles[0]);
}

TEST_F(Variations, ArrowsMoveByColumnAndRowAndEnterOrAClickChooses) {
    window->MakeMore();
    WaitUntilMade();
    const auto& tiles = window->Tiles();
    QSignalSpy chosen(window.get(), &VariationsWindow::Chosen);
    const struct {
        int key;
        size_t focused;
    } moves[] = {
        {Qt::Key_Left, 0},  {Qt::Key_Up, 0},    {Qt::Key_Right, 1},  {Qt::Key_Down, 5},
        {Qt::Key_Down, 9},  {Qt::Key_Down, 13}, {Qt::Key_Right, 14}, {Qt::Key_Up, 10},
        {Qt::Key_Down, 14}, {Qt::Key_Down, 18}, {Qt::Key_Down, 22},  {Qt::Key_Down, 22},
    };
    for (const auto& move : moves) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(move.key));
        EXPECT_EQ(QApplication::focusWidget(), tiles[move.focused]) << move.focused;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].value<Variation>().Seed, SeedOf(tiles[22]));

    QTest::mouseClick(tiles[3], Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen[1][0].value<Variation>().Seed, SeedOf(tiles[3]));
    EXPECT_EQ(chosen[1][0].value<Variation>().Width, 300);
}

// The paintings still being made report to a window that is gone.
TEST(VariationsWindow, ClosesWhilePaintingsAreBeingMade) {
    uint64_t seed = 0;
    auto* window = new VariationsWindow([&seed] {
        Variation variation;
        variation.Settings.IterBar = 7;
        variation.Width = 2400;
        variation.Height = 2400;
        variation.Seed = ++seed;
        return variation;
    });
    window->show();
    window->close(); // deletes it
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    SUCCEED();
}

} // namespace
} // namespace brastelin
