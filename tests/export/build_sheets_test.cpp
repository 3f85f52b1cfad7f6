#include "engine/bitmap32.h"
#include "export/build_sheets.h"
#include "export/parts_list.h"
#include "export_paintings.h"
#include "persistence/errors.h"
#include "tests/support/temp_folder.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace brastelin {
namespace {

using test::PaintingCase;

// Pages of a PDF as its page objects count them.
int PdfPages(const std::string& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(
        QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size())).count(page));
}

struct Kit {
    explicit Kit(const PaintingCase& c, int plateItem) : painting(test::MakeExportPainting(c)) {
        parts = MakePartsList(painting->PaintBitmap, painting->Palette,
                              LayoutOf(plateItem, c.width, c.height));
    }
    std::unique_ptr<Painting> painting;
    PartsList parts;
};

TEST(WriteBuildSheets, HasTheOverviewAndOnePagePerBaseplate) {
    test::TempFolder folder;
    const Kit kit(PaintingCase{1, 2, false, 4, 96, 64}, ThirtyTwoStuds); // 3 x 2 baseplates
    ASSERT_NE(kit.painting, nullptr);
    const auto file = folder / "sheets.pdf";
    int reported = 0;
    ASSERT_TRUE(
        WriteBuildSheets(file, kit.painting->PaintBitmap, kit.parts, [&](int done, int total) {
            EXPECT_EQ(done, ++reported);
            EXPECT_EQ(total, 7);
            return true;
        }));
    const std::string pdf = test::ReadBytes(file);
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    EXPECT_EQ(PdfPages(pdf), 7);
    EXPECT_EQ(reported, 7);
    EXPECT_EQ(test::FileCount(folder.Path()), 1u);
}

TEST(WriteBuildSheets, StoppedLeavesTheEarlierFileAsItWas) {
    test::TempFolder folder;
    const Kit kit(PaintingCase{2, 4, true, 6, 96, 64}, ThirtyTwoStuds);
    ASSERT_NE(kit.painting, nullptr);
    const auto file = folder / "sheets.pdf";
    test::WriteBytes(file, "earlier");
    EXPECT_FALSE(WriteBuildSheets(file, kit.painting->PaintBitmap, kit.parts,
                                  [](int done, int) { return done < 3; }));
    EXPECT_EQ(test::ReadBytes(file), "earlier");
    EXPECT_EQ(test::FileCount(folder.Path()), 1u);
}

TEST(WriteBuildSheets, NamesAFolderItCannotWriteIn) {
    test::TempFolder folder;
    const Kit kit(PaintingCase{1, 4, false, 6, 64, 64}, ThirtyTwoStuds);
    ASSERT_NE(kit.painting, nullptr);
    const auto file = folder / "none" / "sheets.pdf";
    try {
        WriteBuildSheets(file, kit.painting->PaintBitmap, kit.parts);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
    }
}

// Each baseplate page drawn as a picture of an A4 page: every stud's cell shows the colour of
// that stud of the painting in the middle of its lower right quarter, which the plate outlines
// and their labels leave free.
const QRectF A4Page(0, 0, 1654, 2339); // at 200 dots per inch

// The page of that baseplate as a picture.
QImage PlatePicture(const BuildSheets& sheets, int plate) {
    QImage image(A4Page.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    sheets.DrawPage(painter, A4Page, plate + 1);
    return image;
}

class PlatePage : public ::testing::TestWithParam<std::tuple<PaintingCase, int>> {};

TEST_P(PlatePage, ShowsEveryStudOfItsPlateInColour) {
    const auto& [paintingCase, plateItem] = GetParam();
    const Kit kit(paintingCase, plateItem);
    ASSERT_NE(kit.painting, nullptr);
    const Bitmap32& bitmap = kit.painting->PaintBitmap;
    const BuildSheets sheets(bitmap, kit.parts);
    for (int plate = 0; plate < kit.parts.Layout.PlateCount(); ++plate) {
        const QImage image = PlatePicture(sheets, plate);
        const Rect studs = kit.parts.Layout.PlateRect(plate);
        for (int32_t y = 0; y < studs.Height(); ++y) {
            for (int32_t x = 0; x < studs.Width(); ++x) {
                const QRectF cell = sheets.StudCell(A4Page, plate, x, y);
                ASSERT_GE(cell.width(), 1654 / 60.0) << "too small to read on A4";
                const QPoint middle =
                    (cell.topLeft() + QPointF(cell.width(), cell.height()) * 0.75).toPoint();
                ASSERT_EQ(image.pixel(middle) & 0xFFFFFF,
                          bitmap.Pixel(studs.Left + x, studs.Top + y) & 0xFFFFFF)
                    << "plate " << plate << ", stud " << x << ", " << y;
            }
        }
    }
}

// On stud baseplates each page outlines every plate of its cover, a tenth of a stud inside the
// plate's edge, in a colour that stands out from the plate's.
TEST(PlatePage, OutlinesEveryPlateOfTheCover) {
    const Kit kit(PaintingCase{2, 1, false, 11, 64, 32}, ThirtyTwoStuds);
    ASSERT_NE(kit.painting, nullptr);
    const BuildSheets sheets(kit.painting->PaintBitmap, kit.parts);
    for (int plate = 0; plate < kit.parts.Layout.PlateCount(); ++plate) {
        const QImage image = PlatePicture(sheets, plate);
        const Rect studs = kit.parts.Layout.PlateRect(plate);
        const PlateCover& cover = kit.parts.Covers[static_cast<size_t>(plate)];
        ASSERT_FALSE(cover.Plates.empty());
        for (size_t k = 0; k < cover.Plates.size(); ++k) {
            const Rect& r = cover.Plates[k].Bounds;
            const QRectF first =
                sheets.StudCell(A4Page, plate, r.Left - studs.Left, r.Top - studs.Top);
            const QRectF last =
                sheets.StudCell(A4Page, plate, r.Left - studs.Left, r.Bottom - 1 - studs.Top);
            const QPoint onOutline(static_cast<int>(first.left() + first.width() * 0.1),
                                   static_cast<int>((first.top() + last.bottom()) / 2));
            EXPECT_NE(image.pixel(onOutline) & 0xFFFFFF, cover.Colours[k] & 0xFFFFFF)
                << "plate " << k << " of baseplate " << plate;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plates, PlatePage,
    ::testing::Values(std::tuple{PaintingCase{1, 3, false, 9, 64, 64}, ThirtyTwoStuds},
                      std::tuple{PaintingCase{2, 2, true, 10, 100, 50}, FiftyPegs}));

} // namespace
} // namespace brastelin
