#include "ui/dialogs/parts_table.h"

#include "export/parts_csv.h"
#include "export/parts_list.h"
#include "ui/dialogs/colour_label.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brastelin {

namespace {

QIcon SwatchIcon(Colour32 colour) {
    QPixmap swatch(14, 14);
    swatch.fill(Qt::black);
    QPixmap inner(12, 12);
    inner.fill(QColor::fromRgb(colour));
    QPainter(&swatch).drawPixmap(1, 1, inner);
    return QIcon(swatch);
}

QTableWidgetItem* NumberItem(int64_t number) {
    auto* item = new QTableWidgetItem(QString::number(number));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QTableWidget* MakeTable(const char* name, int rows, const QStringList& headers) {
    auto* table = new QTableWidget(rows, static_cast<int>(headers.size()));
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return table;
}

// A first column, then one per colour, each with its swatch.
QStringList ColourHeaders(const PartsList& parts, const QString& first) {
    QStringList headers{first};
    for (const ColourParts& colour : parts.Colours) {
        headers << ShownColourName(colour);
    }
    return headers;
}

// Swatches on the colour columns of a table made with ColourHeaders.
void ShowSwatches(QTableWidget* table, const PartsList& parts) {
    for (size_t c = 0; c < parts.Colours.size(); ++c) {
        table->horizontalHeaderItem(static_cast<int>(c) + 1)
            ->setIcon(SwatchIcon(parts.Colours[c].Colour));
    }
}

QString LayoutText(const PlateLayout& layout) {
    const QString word = layout.Studs ? QObject::tr("studs") : QObject::tr("pegs");
    if (!layout.HasBaseplates) {
        return QObject::tr("%1 x %2 pixels, no baseplate chosen")
            .arg(layout.PaintWidth)
            .arg(layout.PaintHeight);
    }
    return QObject::tr("%1 x %2 %3 on %4 x %5 baseplates of %6 x %7 %3")
        .arg(layout.PaintWidth)
        .arg(layout.PaintHeight)
        .arg(word)
        .arg(layout.Across)
        .arg(layout.Down)
        .arg(layout.PlateWidth)
        .arg(layout.PlateHeight);
}

QTableWidget* ColoursTable(const PartsList& parts) {
    const bool plates = parts.Layout.Studs;
    const QString counted = !parts.Layout.HasBaseplates ? QObject::tr("Pixels")
                            : parts.Layout.Studs        ? QObject::tr("Studs")
                                                        : QObject::tr("Pegs");
    QStringList headers{QObject::tr("Colour"), counted};
    if (plates) {
        headers << QObject::tr("Plates");
    }
    const int rows = static_cast<int>(parts.Colours.size());
    QTableWidget* table = MakeTable("PartsColours", rows + 1, headers);
    int64_t studs = 0;
    for (int row = 0; row < rows; ++row) {
        const ColourParts& colour = parts.Colours[static_cast<size_t>(row)];
        table->setItem(row, 0,
                       new QTableWidgetItem(SwatchIcon(colour.Colour), ShownColourLabel(colour)));
        table->setItem(row, 1, NumberItem(colour.Studs));
        if (plates) {
            table->setItem(row, 2, NumberItem(colour.PlateTotal));
        }
        studs += colour.Studs;
    }
    auto* total = new QTableWidgetItem(QObject::tr("Total"));
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
    table->setItem(rows, 0, total);
    table->setItem(rows, 1, NumberItem(studs));
    if (plates) {
        table->setItem(rows, 2, NumberItem(parts.PlateTotal));
    }
    return table;
}

QTableWidget* BaseplatesTable(const PartsList& parts) {
    const PlateLayout& layout = parts.Layout;
    QTableWidget* table = MakeTable("PartsPerBaseplate", layout.PlateCount(),
                                    ColourHeaders(parts, QObject::tr("Baseplate")));
    // Hundreds of baseplates scroll rather than stretch the window.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    for (int plate = 0; plate < layout.PlateCount(); ++plate) {
        table->setItem(plate, 0,
                       new QTableWidgetItem(QObject::tr("%1: row %2, column %3")
                                                .arg(plate + 1)
                                                .arg(plate / layout.Across + 1)
                                                .arg(plate % layout.Across + 1)));
        for (size_t c = 0; c < parts.Colours.size(); ++c) {
            table->setItem(plate, static_cast<int>(c) + 1,
                           NumberItem(parts.Colours[c].StudsPerPlate[static_cast<size_t>(plate)]));
        }
    }
    ShowSwatches(table, parts);
    return table;
}

QTableWidget* PlatesTable(const PartsList& parts) {
    const QStringList headers = ColourHeaders(parts, QObject::tr("Plate"));
    std::vector<size_t> sizes;
    for (size_t size = 0; size < PlateCatalogue.size(); ++size) {
        for (const ColourParts& colour : parts.Colours) {
            if (colour.Plates[size] > 0) {
                sizes.push_back(size);
                break;
            }
        }
    }
    QTableWidget* table = MakeTable("PartsPlates", static_cast<int>(sizes.size()), headers);
    for (int row = 0; row < static_cast<int>(sizes.size()); ++row) {
        const size_t size = sizes[static_cast<size_t>(row)];
        table->setItem(row, 0,
                       new QTableWidgetItem(
                           QString::fromStdString(PlateSizeText(static_cast<int32_t>(size)))));
        for (size_t c = 0; c < parts.Colours.size(); ++c) {
            table->setItem(row, static_cast<int>(c) + 1, NumberItem(parts.Colours[c].Plates[size]));
        }
    }
    ShowSwatches(table, parts);
    return table;
}

} // namespace

PartsTable::PartsTable(const PartsList& parts, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PartsTable"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* summary = new QLabel(LayoutText(parts.Layout));
    summary->setObjectName(QStringLiteral("PartsLayout"));
    layout->addWidget(summary);
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("PartsPages"));
    // A table is known by the caption of its tab.
    const auto addPage = [pages](QTableWidget* table, const QString& caption) {
        table->setAccessibleName(caption);
        pages->addTab(table, caption);
    };
    addPage(ColoursTable(parts), tr("Colours"));
    if (parts.Layout.PlateCount() > 1) {
        addPage(BaseplatesTable(parts), tr("Per baseplate"));
    }
    if (parts.Layout.Studs) {
        addPage(PlatesTable(parts), tr("Plates"));
    }
    layout->addWidget(pages, 1);
}

} // namespace brastelin
