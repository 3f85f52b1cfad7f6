#pragma once

#include <QRectF>
#include <QString>
#include <filesystem>
#include <functional>

class QPainter;

namespace brastelin {

class Bitmap32;
struct ColourParts;
struct PartsList;
struct Rect;

// The pages of the build sheets of a picture laid out on baseplates: first the whole painting
// with its size and the parts list, then one page per baseplate in reading order with its stud
// grid in colour, on stud baseplates the outline and size of every plate of the cover, row and
// column numbers every 4 studs, a colour legend with counts (and brick colours on studs) and
// where the plate lies in the painting. Drawn into any page rectangle, in the painter's units.
class BuildSheets {
public:
    BuildSheets(const Bitmap32& bitmap, const PartsList& parts);

    int PageCount() const;
    void DrawPage(QPainter& painter, const QRectF& page, int pageIndex) const;

    // Where stud (x, y) of baseplate `plate` (0-based, within the plate) is drawn on its page.
    QRectF StudCell(const QRectF& page, int plate, int x, int y) const;

private:
    struct Grid {
        QRectF Area; // the studs, numbers outside it
        double Cell;
    };
    Grid GridOf(const QRectF& page, int plate) const;
    void DrawOverview(QPainter& painter, const QRectF& page) const;
    void DrawPlatePage(QPainter& painter, const QRectF& page, int plate) const;
    void DrawPicture(QPainter& painter, const QRectF& target, const Rect& part) const;
    // Answers the height it took.
    double DrawPartsTable(QPainter& painter, const QRectF& area) const;
    void DrawPlatesTable(QPainter& painter, const QRectF& area) const;
    void DrawPositionMap(QPainter& painter, const QRectF& area, int plate) const;
    void DrawLegend(QPainter& painter, const QRectF& area, int plate) const;
    void DrawPlates(QPainter& painter, const Grid& grid, int plate) const;
    QString LegendName(const ColourParts& colour) const;

    const Bitmap32& bitmap_;
    const PartsList& parts_;
};

// Reports pages done of the total; answers false to stop.
using SheetProgress = std::function<bool(int done, int total)>;

// Writes the build sheets as an A4 PDF through a temporary file. Answers false, and leaves any
// earlier file as it was, when the progress asked to stop. Throws FileError naming the file,
// and std::runtime_error when the layout has no baseplates.
// Needs a QGuiApplication, for the fonts.
bool WriteBuildSheets(const std::filesystem::path& file, const Bitmap32& bitmap,
                      const PartsList& parts, const SheetProgress& progress = {});

} // namespace brastelin
