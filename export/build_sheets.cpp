#include "export/build_sheets.h"

#include "engine/bitmap32.h"
#include "export/colour_rects.h"
#include "export/parts_csv.h"
#include "export/parts_list.h"
#include "export/safe_file_device.h"
#include "persistence/errors.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace brastelin {

namespace {

// Every length on a page is a multiple of one unit, a 180th of the page width (about a
// millimetre on A4), so a page looks the same on paper and in any picture of it.
double UnitOf(const QRectF& page) {
    return page.width() / 180.0;
}

QFont FontOf(double height, bool bold = false) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(height))));
    font.setBold(bold);
    return font;
}

QColor QColorOf(Colour32 colour) {
    return QColor::fromRgb(colour | 0xFF000000u);
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString StudsWord(const PlateLayout& layout) {
    return layout.Studs ? QStringLiteral("studs") : QStringLiteral("pegs");
}

void DrawSwatch(QPainter& painter, const QRectF& box, Colour32 colour) {
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColorOf(colour));
    painter.drawRect(box);
}

// Legend items stand in columns of this many units.
constexpr double LegendColumn = 90;
constexpr double LegendRow = 6;
constexpr double HeaderBand = 22;
constexpr double NumberBand = 6; // room for the row and column numbers beside the grid
constexpr int NumberEvery = 4;

// Plates are outlined and labelled in fractions of a stud's cell, so that the middle of every
// cell's lower right quarter shows the stud's colour alone.
constexpr double PlateOutlineWidth = 0.1;
constexpr double PlateOutlineInset = 0.1; // to the middle of the outline
constexpr double PlateLabelLeft = 0.2;
constexpr double PlateLabelTop = 0.2;
constexpr double PlateLabelHeight = 0.4;

// Black on light colours, white on dark ones.
QColor ContrastOf(Colour32 colour) {
    const QColor c = QColorOf(colour);
    return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF() > 0.5 ? Qt::black : Qt::white;
}

int LegendRows(int colours, const QRectF& page) {
    const int columns = std::max(1, static_cast<int>(page.width() / UnitOf(page) / LegendColumn));
    return (colours + columns - 1) / columns;
}

} // namespace

BuildSheets::BuildSheets(const Bitmap32& bitmap, const PartsList& parts)
    : bitmap_(bitmap), parts_(parts) {}

int BuildSheets::PageCount() const {
    return 1 + parts_.Layout.PlateCount();
}

void BuildSheets::DrawPage(QPainter& painter, const QRectF& page, int pageIndex) const {
    painter.save();
    if (pageIndex == 0) {
        DrawOverview(painter, page);
    } else {
        DrawPlatePage(painter, page, pageIndex - 1);
    }
    painter.restore();
}

BuildSheets::Grid BuildSheets::GridOf(const QRectF& page, int plate) const {
    const double u = UnitOf(page);
    const Rect studs = parts_.Layout.PlateRect(plate);
    const double legend =
        (LegendRows(static_cast<int>(parts_.Colours.size()), page) + 1) * LegendRow * u;
    const QRectF room(page.left() + NumberBand * u, page.top() + HeaderBand * u + NumberBand * u,
                      page.width() - 2 * NumberBand * u,
                      page.height() - (HeaderBand + 2 * NumberBand) * u - legend);
    const double cell = std::min(room.width() / parts_.Layout.PlateWidth,
                                 room.height() / parts_.Layout.PlateHeight);
    const QSizeF size(cell * studs.Width(), cell * studs.Height());
    return Grid{QRectF(QPointF(room.left() + (room.width() - cell * parts_.Layout.PlateWidth) / 2,
                               room.top()),
                       size),
                cell};
}

QRectF BuildSheets::StudCell(const QRectF& page, int plate, int x, int y) const {
    const Grid grid = GridOf(page, plate);
    return QRectF(grid.Area.left() + x * grid.Cell, grid.Area.top() + y * grid.Cell, grid.Cell,
                  grid.Cell);
}

void BuildSheets::DrawPicture(QPainter& painter, const QRectF& target, const Rect& part) const {
    const double scale = target.width() / part.Width();
    painter.setPen(Qt::NoPen);
    for (const ColourRect& piece : SplitIntoColourRects(bitmap_, part).Rects) {
        const Rect& r = piece.Bounds;
        painter.setBrush(QColorOf(piece.Colour));
        painter.drawRect(QRectF(target.left() + (r.Left - part.Left) * scale,
                                target.top() + (r.Top - part.Top) * scale, r.Width() * scale,
                                r.Height() * scale));
    }
}

void BuildSheets::DrawOverview(QPainter& painter, const QRectF& page) const {
    const double u = UnitOf(page);
    const PlateLayout& layout = parts_.Layout;
    double y = page.top();
    painter.setPen(Qt::black);
    painter.setFont(FontOf(7 * u, true));
    painter.drawText(QRectF(page.left(), y, page.width(), 9 * u), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Build sheets"));
    y += 10 * u;
    painter.setFont(FontOf(4 * u));
    QStringList lines{QStringLiteral("Painting of %1 x %2 %3")
                          .arg(layout.PaintWidth)
                          .arg(layout.PaintHeight)
                          .arg(StudsWord(layout))};
    if (layout.HasBaseplates) {
        lines << QStringLiteral("%1 x %2 baseplates of %3 x %4 %5, one page each after this one")
                     .arg(layout.Across)
                     .arg(layout.Down)
                     .arg(layout.PlateWidth)
                     .arg(layout.PlateHeight)
                     .arg(StudsWord(layout));
    }
    for (const QString& line : lines) {
        painter.drawText(QRectF(page.left(), y, page.width(), 6 * u), Qt::AlignLeft | Qt::AlignTop,
                         line);
        y += 6 * u;
    }
    y += 2 * u;

    // The painting with its baseplates, each numbered as its page.
    const double scale =
        std::min(page.width() / layout.PaintWidth, page.height() * 0.42 / layout.PaintHeight);
    const QRectF picture(page.left(), y, layout.PaintWidth * scale, layout.PaintHeight * scale);
    DrawPicture(painter, picture, Rect{0, 0, layout.PaintWidth, layout.PaintHeight});
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 0, 255), 0.4 * u));
    const double plateSide = std::min(layout.PlateWidth, layout.PlateHeight) * scale;
    painter.setFont(FontOf(std::min(4 * u, plateSide / 3), true));
    for (int plate = 0; plate < layout.PlateCount(); ++plate) {
        const Rect r = layout.PlateRect(plate);
        const QRectF box(picture.left() + r.Left * scale, picture.top() + r.Top * scale,
                         r.Width() * scale, r.Height() * scale);
        painter.drawRect(box);
        if (layout.PlateCount() > 1 && plateSide >= 4 * u) {
            painter.drawText(box, Qt::AlignCenter, QString::number(plate + 1));
        }
    }
    y = picture.bottom() + 6 * u;
    y += DrawPartsTable(painter, QRectF(page.left(), y, page.width(), page.bottom() - y));
    if (layout.Studs) {
        DrawPlatesTable(painter, QRectF(page.left(), y + 4 * u, page.width(), page.bottom() - y));
    }
}

double BuildSheets::DrawPartsTable(QPainter& painter, const QRectF& area) const {
    const double u = UnitOf(area);
    const double row = 5.5 * u;
    double y = area.top();
    painter.setFont(FontOf(4 * u, true));
    painter.setPen(Qt::black);
    const QString word = StudsWord(parts_.Layout);
    painter.drawText(QRectF(area.left(), y, 70 * u, row), Qt::AlignVCenter,
                     QStringLiteral("Colour"));
    painter.drawText(QRectF(area.left() + 70 * u, y, 30 * u, row),
                     Qt::AlignVCenter | Qt::AlignRight, word.left(1).toUpper() + word.mid(1));
    const bool bricks = parts_.Layout.Studs;
    const QRectF brickColumn(area.left() + 106 * u, 0, area.width() - 106 * u, row);
    if (bricks) {
        painter.drawText(brickColumn.translated(0, y), Qt::AlignVCenter,
                         QStringLiteral("Brick colour (BrickLink / LDraw)"));
    }
    y += row;
    painter.setFont(FontOf(4 * u));
    int64_t total = 0;
    for (const ColourParts& colour : parts_.Colours) {
        DrawSwatch(painter, QRectF(area.left(), y + u, 6 * u, row - 2 * u), colour.Colour);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left() + 8 * u, y, 62 * u, row), Qt::AlignVCenter,
                         Text(ColourLabel(colour)));
        painter.drawText(QRectF(area.left() + 70 * u, y, 30 * u, row),
                         Qt::AlignVCenter | Qt::AlignRight, QString::number(colour.Studs));
        if (bricks) {
            painter.drawText(brickColumn.translated(0, y), Qt::AlignVCenter,
                             QStringLiteral("%1 (%2 / %3)")
                                 .arg(Text(colour.Brick.Name))
                                 .arg(colour.Brick.BrickLink)
                                 .arg(colour.Brick.LDraw));
        }
        total += colour.Studs;
        y += row;
    }
    painter.setFont(FontOf(4 * u, true));
    painter.drawText(QRectF(area.left(), y, 70 * u, row), Qt::AlignVCenter,
                     QStringLiteral("Total"));
    painter.drawText(QRectF(area.left() + 70 * u, y, 30 * u, row),
                     Qt::AlignVCenter | Qt::AlignRight, QString::number(total));
    return y + row - area.top();
}

void BuildSheets::DrawPlatesTable(QPainter& painter, const QRectF& area) const {
    const double u = UnitOf(area);
    const double row = 5 * u;
    const double first = 22 * u;
    const double column = std::min(22 * u, (area.width() - first) / (parts_.Colours.size() + 1));
    double y = area.top();
    painter.setFont(FontOf(3.6 * u, true));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), y, first, row), Qt::AlignVCenter, QStringLiteral("Plate"));
    for (size_t c = 0; c < parts_.Colours.size(); ++c) {
        const double x = area.left() + first + c * column;
        DrawSwatch(painter, QRectF(x + column - 6 * u, y + u, 6 * u, row - 2 * u),
                   parts_.Colours[c].Colour);
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left() + first + parts_.Colours.size() * column, y, column, row),
                     Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Total"));
    y += row;
    auto numbersRow = [&](const QString& name, auto numberOf, int64_t total) {
        painter.drawText(QRectF(area.left(), y, first, row), Qt::AlignVCenter, name);
        for (size_t c = 0; c < parts_.Colours.size(); ++c) {
            const int64_t n = numberOf(parts_.Colours[c]);
            if (n > 0) {
                painter.drawText(QRectF(area.left() + first + c * column, y, column, row),
                                 Qt::AlignVCenter | Qt::AlignRight, QString::number(n));
            }
        }
        painter.drawText(
            QRectF(area.left() + first + parts_.Colours.size() * column, y, column, row),
            Qt::AlignVCenter | Qt::AlignRight, QString::number(total));
        y += row;
    };
    painter.setFont(FontOf(3.6 * u));
    for (size_t size = 0; size < PlateCatalogue.size(); ++size) {
        int64_t total = 0;
        for (const ColourParts& colour : parts_.Colours) {
            total += colour.Plates[size];
        }
        if (total > 0) {
            numbersRow(
                Text(PlateSizeText(static_cast<int32_t>(size))),
                [size](const ColourParts& c) { return c.Plates[size]; }, total);
        }
    }
    painter.setFont(FontOf(3.6 * u, true));
    numbersRow(
        QStringLiteral("Total"), [](const ColourParts& c) { return c.PlateTotal; },
        parts_.PlateTotal);
}

void BuildSheets::DrawPositionMap(QPainter& painter, const QRectF& area, int plate) const {
    const PlateLayout& layout = parts_.Layout;
    const double cell = std::min(area.width() / layout.Across, area.height() / layout.Down);
    const QRectF map(area.right() - cell * layout.Across, area.top(), cell * layout.Across,
                     cell * layout.Down);
    painter.setPen(QPen(Qt::darkGray, 0));
    for (int index = 0; index < layout.PlateCount(); ++index) {
        painter.setBrush(index == plate ? QBrush(Qt::black) : QBrush(Qt::white));
        painter.drawRect(QRectF(map.left() + index % layout.Across * cell,
                                map.top() + index / layout.Across * cell, cell, cell));
    }
}

void BuildSheets::DrawLegend(QPainter& painter, const QRectF& area, int plate) const {
    const double u = UnitOf(area);
    const int columns = std::max(1, static_cast<int>(area.width() / u / LegendColumn));
    painter.setFont(FontOf(3.8 * u));
    int item = 0;
    for (const ColourParts& colour : parts_.Colours) {
        const int64_t count = colour.StudsPerPlate[static_cast<size_t>(plate)];
        if (count == 0) {
            continue;
        }
        const QPointF at(area.left() + item % columns * LegendColumn * u,
                         area.top() + item / columns * LegendRow * u);
        DrawSwatch(painter, QRectF(at.x(), at.y() + u, 6 * u, LegendRow * u - 2 * u),
                   colour.Colour);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(at.x() + 8 * u, at.y(), (LegendColumn - 9) * u, LegendRow * u),
                         Qt::AlignVCenter,
                         QStringLiteral("%1: %2").arg(LegendName(colour)).arg(count));
        ++item;
    }
}

QString BuildSheets::LegendName(const ColourParts& colour) const {
    if (!parts_.Layout.Studs) {
        return Text(ColourLabel(colour));
    }
    // The plates are bought by their brick colour; the palette role says where they go.
    const QString brick = Text(colour.Brick.Name);
    if (colour.Name.empty()) {
        return brick + " (" + Text(HexOf(colour.Colour)) + ")";
    }
    return colour.Name == colour.Brick.Name ? brick : Text(colour.Name) + " (" + brick + ")";
}

void BuildSheets::DrawPlates(QPainter& painter, const Grid& grid, int plate) const {
    const PlateCover& cover = parts_.Covers[static_cast<size_t>(plate)];
    const Rect studs = parts_.Layout.PlateRect(plate);
    const double cell = grid.Cell;
    const QFont font = FontOf(PlateLabelHeight * cell, true);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setBrush(Qt::NoBrush);
    for (size_t k = 0; k < cover.Plates.size(); ++k) {
        const Rect& r = cover.Plates[k].Bounds;
        const QRectF box(grid.Area.left() + (r.Left - studs.Left) * cell,
                         grid.Area.top() + (r.Top - studs.Top) * cell, r.Width() * cell,
                         r.Height() * cell);
        // Each plate's own outline, inset so that neighbours stay two lines.
        const QColor contrast = ContrastOf(cover.Colours[k]);
        painter.setPen(
            QPen(contrast, PlateOutlineWidth * cell, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const double inset = PlateOutlineInset * cell;
        painter.drawRect(box.adjusted(inset, inset, -inset, -inset));
        // The size in the top left corner, clear of the middle of the studs below it.
        const PlateSize& size = PlateCatalogue[static_cast<size_t>(cover.Plates[k].Size)];
        const QString label = QStringLiteral("%1\u00D7%2").arg(size.Narrow).arg(size.Long);
        const QRectF labelBox(box.left() + PlateLabelLeft * cell, box.top() + PlateLabelTop * cell,
                              metrics.horizontalAdvance(label), PlateLabelHeight * cell);
        if (labelBox.right() <= box.right() - PlateLabelLeft * cell) {
            painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter, label);
        }
    }
}

void BuildSheets::DrawPlatePage(QPainter& painter, const QRectF& page, int plate) const {
    const double u = UnitOf(page);
    const PlateLayout& layout = parts_.Layout;
    const Rect studs = layout.PlateRect(plate);
    const int row = plate / layout.Across + 1;
    const int column = plate % layout.Across + 1;

    painter.setPen(Qt::black);
    painter.setFont(FontOf(6 * u, true));
    painter.drawText(QRectF(page.left(), page.top(), page.width() * 0.75, 8 * u),
                     Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Baseplate %1 of %2: row %3, column %4")
                         .arg(plate + 1)
                         .arg(layout.PlateCount())
                         .arg(row)
                         .arg(column));
    painter.setFont(FontOf(3.8 * u));
    painter.drawText(QRectF(page.left(), page.top() + 9 * u, page.width() * 0.75, 6 * u),
                     Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("%1 %2 to %3 across and %4 to %5 down in the painting")
                         .arg(StudsWord(layout).left(1).toUpper() + StudsWord(layout).mid(1))
                         .arg(studs.Left + 1)
                         .arg(studs.Right)
                         .arg(studs.Top + 1)
                         .arg(studs.Bottom));
    DrawPositionMap(painter,
                    QRectF(page.left() + page.width() * 0.78, page.top(), page.width() * 0.22,
                           (HeaderBand - 4) * u),
                    plate);

    const Grid grid = GridOf(page, plate);
    DrawPicture(painter, grid.Area, studs);

    // Thin lines between studs, strong ones every 4 studs and round the plate; grey where the
    // plates' outlines are to stand out.
    const int across = studs.Width();
    const int down = studs.Height();
    const QPen strongPen =
        layout.Studs ? QPen(QColor(120, 120, 120), 0.25 * u) : QPen(Qt::black, 0.35 * u);
    painter.setBrush(Qt::NoBrush);
    for (const bool strong : {false, true}) {
        painter.setPen(strong ? strongPen : QPen(QColor(150, 150, 150), 0.1 * u));
        for (int x = 0; x <= across; ++x) {
            if ((x % NumberEvery == 0 || x == across) == strong) {
                const double at = grid.Area.left() + x * grid.Cell;
                painter.drawLine(QPointF(at, grid.Area.top()), QPointF(at, grid.Area.bottom()));
            }
        }
        for (int y = 0; y <= down; ++y) {
            if ((y % NumberEvery == 0 || y == down) == strong) {
                const double at = grid.Area.top() + y * grid.Cell;
                painter.drawLine(QPointF(grid.Area.left(), at), QPointF(grid.Area.right(), at));
            }
        }
    }

    if (layout.Studs) {
        DrawPlates(painter, grid, plate);
    }

    // Numbers of the first stud of every group of 4, counted on the plate from 1.
    painter.setPen(Qt::black);
    painter.setFont(FontOf(std::min(3.4 * u, grid.Cell * 0.9)));
    const double band = NumberBand * u;
    for (int x = 0; x < across; x += NumberEvery) {
        const QString number = QString::number(x + 1);
        const double left = grid.Area.left() + x * grid.Cell;
        painter.drawText(QRectF(left, grid.Area.top() - band, grid.Cell * 2, band),
                         Qt::AlignLeft | Qt::AlignBottom, number);
        painter.drawText(QRectF(left, grid.Area.bottom(), grid.Cell * 2, band),
                         Qt::AlignLeft | Qt::AlignTop, number);
    }
    for (int y = 0; y < down; y += NumberEvery) {
        const QString number = QString::number(y + 1);
        const double top = grid.Area.top() + y * grid.Cell;
        painter.drawText(QRectF(grid.Area.left() - band, top, band - 0.5 * u, grid.Cell),
                         Qt::AlignRight | Qt::AlignVCenter, number);
        painter.drawText(QRectF(grid.Area.right() + 0.5 * u, top, band, grid.Cell),
                         Qt::AlignLeft | Qt::AlignVCenter, number);
    }

    const double legendTop = grid.Area.bottom() + band + 2 * u;
    DrawLegend(painter, QRectF(page.left(), legendTop, page.width(), page.bottom() - legendTop),
               plate);
}

bool WriteBuildSheets(const std::filesystem::path& file, const Bitmap32& bitmap,
                      const PartsList& parts, const SheetProgress& progress) {
    RequirePicture(file, bitmap);
    if (!parts.Layout.HasBaseplates) {
        throw std::runtime_error("Cannot write \"" + file.string() +
                                 "\": build sheets need baseplates; choose a baseplate size");
    }
    SafeFileDevice device(file);
    QPdfWriter writer(&device);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    writer.setResolution(600);
    writer.setTitle(QStringLiteral("Build sheets"));
    writer.setCreator(QStringLiteral("Brastelin"));
    const BuildSheets sheets(bitmap, parts);
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw FileError("Cannot write \"" + file.string() + "\": the PDF writer did not start");
    }
    const QRectF page(0, 0, writer.width(), writer.height());
    for (int index = 0; index < sheets.PageCount(); ++index) {
        if (index > 0) {
            writer.newPage();
        }
        sheets.DrawPage(painter, page, index);
        if (progress && !progress(index + 1, sheets.PageCount())) {
            painter.end();
            return false;
        }
    }
    painter.end();
    device.Commit();
    return true;
}

} // namespace brastelin
