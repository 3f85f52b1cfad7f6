#include "engine/baseplate_table.h"
#include "engine/bitmap32.h"
#include "export/parts_list.h"
#include "export/wanted_list.h"
#include "export_paintings.h"
#include "tests/support/temp_folder.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace brastelin {
namespace {

using test::PaintingCase;

using Item = std::pair<std::string, int32_t>; // part, colour

// The quantities of a wanted list by part and colour, read as XML; a second item of the same
// part and colour fails the test.
std::map<Item, int64_t> ItemsOf(const std::string& xml) {
    std::map<Item, int64_t> items;
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    EXPECT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QStringLiteral("INVENTORY"));
    while (reader.readNextStartElement()) {
        EXPECT_EQ(reader.name(), QStringLiteral("ITEM"));
        std::map<QString, QString> fields;
        QStringList order;
        while (reader.readNextStartElement()) {
            order << reader.name().toString();
            fields[order.back()] = reader.readElementText();
        }
        EXPECT_EQ(order, (QStringList{"ITEMTYPE", "ITEMID", "COLOR", "MINQTY"}));
        EXPECT_EQ(fields["ITEMTYPE"], "P");
        const Item item{fields["ITEMID"].toStdString(), fields["COLOR"].toInt()};
        EXPECT_FALSE(items.contains(item)) << item.first << " in " << item.second << " twice";
        items[item] = fields["MINQTY"].toLongLong();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return items;
}

class WantedListOfPainting : public ::testing::TestWithParam<std::tuple<PaintingCase, int>> {};

// The order holds exactly the plates of the parts list, per part and brick colour, where the
// choices give two palette colours one brick colour.
TEST_P(WantedListOfPainting, OrdersThePlatesOfThePartsList) {
    const auto& [paintingCase, plateItem] = GetParam();
    const auto painting = test::MakeExportPainting(paintingCase);
    ASSERT_NE(painting, nullptr);
    BrickChoices choices{};
    choices[ColourYellow] = 5; // as red as the red areas
    choices[ColourRed] = 5;
    const PartsList parts =
        MakePartsList(painting->PaintBitmap, painting->Palette,
                      LayoutOf(plateItem, paintingCase.width, paintingCase.height), choices);

    std::map<Item, int64_t> expected;
    for (const ColourParts& colour : parts.Colours) {
        for (size_t size = 0; size < PlateCatalogue.size(); ++size) {
            if (colour.Plates[size] > 0) {
                expected[{std::string(PlatePartNumbers[size]), colour.Brick.BrickLink}] +=
                    colour.Plates[size];
            }
        }
    }
    const std::string xml = WantedListOf(parts, false);
    EXPECT_TRUE(xml.starts_with("<INVENTORY>")) << "no XML declaration";
    EXPECT_EQ(ItemsOf(xml), expected);

    const std::string part = plateItem == ThirtyTwoStuds ? "3811" : "4186";
    expected[{part, BaseplateBrickLinkColour}] = parts.Layout.PlateCount();
    EXPECT_EQ(ItemsOf(WantedListOf(parts, true)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paintings, WantedListOfPainting,
    ::testing::Values(std::tuple{PaintingCase{1, 3, false, 31, 100, 70}, ThirtyTwoStuds},
                      std::tuple{PaintingCase{2, 1, true, 32, 96, 96}, FortyEightStuds}));

TEST(WriteWantedListFile, RefusesALayoutWithoutStudsAndWritesNothing) {
    test::TempFolder folder;
    const auto painting = test::MakeExportPainting(PaintingCase{1, 4, false, 33, 100, 100});
    ASSERT_NE(painting, nullptr);
    for (const int plateItem : {NoBaseplate, FiftyPegs}) {
        const PartsList parts =
            MakePartsList(painting->PaintBitmap, painting->Palette, LayoutOf(plateItem, 100, 100));
        const auto file = folder / "order.xml";
        try {
            WriteWantedListFile(file, parts, true);
            ADD_FAILURE() << "wrote a wanted list on item " << plateItem;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos);
        }
        EXPECT_EQ(test::FileCount(folder.Path()), 0u);
    }
}

TEST(WriteWantedListFile, WritesTheList) {
    test::TempFolder folder;
    Bitmap32 bitmap;
    bitmap.Resize(32, 32);
    bitmap.Clear(DefaultPalette[ColourWhite]);
    bitmap.FillRect(Rect{0, 0, 2, 4}, DefaultPalette[ColourRed]);
    const PartsList parts = MakePartsList(bitmap, DefaultPalette, LayoutOf(ThirtyTwoStuds, 32, 32));
    WriteWantedListFile(folder / "order.xml", parts, false);
    const std::string xml = test::ReadBytes(folder / "order.xml");
    EXPECT_EQ(xml, WantedListOf(parts, false));
    EXPECT_NE(xml.find("  <ITEM>\r\n"
                       "    <ITEMTYPE>P</ITEMTYPE>\r\n"
                       "    <ITEMID>3020</ITEMID>\r\n"
                       "    <COLOR>5</COLOR>\r\n"
                       "    <MINQTY>1</MINQTY>\r\n"
                       "  </ITEM>\r\n"),
              std::string::npos)
        << xml;
}

} // namespace
} // namespace brastelin
