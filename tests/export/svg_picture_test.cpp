#include "engine/bitmap32.h"
#include "export/svg_picture.h"
#include "export_paintings.h"
#include "persistence/errors.h"
#include "tests/support/temp_folder.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <vector>

namespace brastelin {
namespace {

using test::PaintingCase;

// The SVG drawn by Qt's renderer at 1:1 on a colour the painting never uses, so a pixel that no
// rectangle covers shows.
QImage Rasterised(const std::string& svg, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x12, 0xAB, 0x34));
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    EXPECT_TRUE(renderer.isValid());
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return image;
}

int DifferentPixels(const QImage& image, const Bitmap32& bitmap) {
    int different = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            different += (image.pixel(x, y) & 0xFFFFFF) != (bitmap.Pixel(x, y) & 0xFFFFFF);
        }
    }
    return different;
}

std::vector<PaintingCase> SvgCases() {
    std::vector<PaintingCase> cases;
    for (const int type : {1, 2}) {
        for (const int pen : {1, 4, 5}) {
            for (const bool edge : {false, true}) {
                for (const uint64_t seed : {11u, 12u}) {
                    cases.push_back(PaintingCase{type, pen, edge, seed});
                }
            }
        }
    }
    return cases;
}

class SvgOfPainting : public ::testing::TestWithParam<PaintingCase> {};

TEST_P(SvgOfPainting, DrawsTheBitmapsPixelsAtOneToOne) {
    auto painting = test::MakeExportPainting(GetParam());
    ASSERT_NE(painting, nullptr);
    const Bitmap32& bitmap = painting->PaintBitmap;
    const QImage image = Rasterised(SvgOf(bitmap), bitmap.Width(), bitmap.Height());
    EXPECT_EQ(DifferentPixels(image, bitmap), 0);
}

INSTANTIATE_TEST_SUITE_P(Paintings, SvgOfPainting, ::testing::ValuesIn(SvgCases()));

TEST(SvgOf, KeepsEditsAndColoursOutsideThePaletteAndIgnoresTheFourthByte) {
    auto painting = test::MakeExportPainting(PaintingCase{1, 4, false, 5});
    ASSERT_NE(painting, nullptr);
    Bitmap32& bitmap = painting->PaintBitmap;
    bitmap.SetPixel(0, 0, 0x00ABCDEF);                 // a lone pixel with a fourth byte of 0
    bitmap.FillRect(Rect{30, 20, 45, 29}, 0xFF808080); // a piece straddling lines and areas
    bitmap.SetPixel(31, 21, 0x00808080);               // same colour, other fourth byte
    const QImage image = Rasterised(SvgOf(bitmap), bitmap.Width(), bitmap.Height());
    EXPECT_EQ(DifferentPixels(image, bitmap), 0);
}

TEST(SvgOf, IsWellFormedXmlWithTheCanvasAsViewBox) {
    auto painting = test::MakeExportPainting(PaintingCase{2, 5, true, 3, 150, 90});
    ASSERT_NE(painting, nullptr);
    QXmlStreamReader xml(QByteArray::fromStdString(SvgOf(painting->PaintBitmap)));
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.attributes().value("viewBox"), QStringLiteral("0 0 150 90"));
    EXPECT_EQ(xml.attributes().value("width"), QStringLiteral("150"));
    int rects = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QStringLiteral("rect")) {
            ++rects;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(rects, 1);
}

TEST(SvgOf, GivesOneRectangleForEachAreaAndLineStrip) {
    // Two areas side by side with a line of 2 pixels between them and no border.
    Bitmap32 bitmap;
    bitmap.Resize(40, 20);
    bitmap.Clear(0xFFFF0000);
    bitmap.FillRect(Rect{19, 0, 21, 20}, 0xFF000000);
    bitmap.FillRect(Rect{21, 0, 40, 20}, 0xFF0000FF);
    const std::string svg = SvgOf(bitmap);
    size_t rects = 0;
    for (size_t at = svg.find("<rect"); at != std::string::npos; at = svg.find("<rect", at + 1)) {
        ++rects;
    }
    EXPECT_EQ(rects, 3u);
    EXPECT_NE(svg.find("<g fill=\"#0000FF\">\n<rect x=\"21\" y=\"0\" width=\"19\" height=\"20\"/>"),
              std::string::npos);
}

TEST(WriteSvgFile, RefusesAnEmptyPictureAndLeavesTheOldFile) {
    test::TempFolder folder;
    const auto file = folder / "p.svg";
    test::WriteBytes(file, "old");
    EXPECT_THROW(WriteSvgFile(file, Bitmap32{}), FileError);
    EXPECT_EQ(test::ReadBytes(file), "old");
    EXPECT_EQ(test::FileCount(folder.Path()), 1u);
}

} // namespace
} // namespace brastelin
