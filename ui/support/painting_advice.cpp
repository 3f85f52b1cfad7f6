#include "ui/support/painting_advice.h"

#include "engine/paint_settings.h"
#include "engine/painting.h"
#include "engine/random_place.h"

#include <QCoreApplication>
#include <functional>
#include <set>

namespace brastelin {

namespace {

// The first type's first split cuts a side at a grid line whichever end its coin picks.
bool AlwaysCut(int32_t side, int32_t pen, int32_t gridStep, float ratio) {
    const int32_t length = side - 2 * (pen / 2);
    return length > 0 && RandomPlace(length, false, ratio, gridStep) > 0 &&
           RandomPlace(length, true, ratio, gridStep) > 0;
}

// The second type draws a second line along a side whatever step its random draw gives.
bool AlwaysTwoLines(int32_t side, int32_t pen, int32_t gridValue) {
    const int32_t longestStep = 4 * ((2 * pen + 10 * gridValue - 5) / 4);
    return longestStep < side - 2 * pen;
}

// Whether a painting of the painting's size is divided with this grid position and pen width.
using Divides = std::function<bool(int32_t gridPosition, int32_t pen)>;

// The largest grid size, pen width, or both, under the present ones that divide the painting.
QString WhatToLower(const PaintSettings& s, const Divides& divides) {
    for (int32_t grid = s.GridSize - 1; grid >= 2; --grid) {
        if (divides(grid, s.WidthBar)) {
            return QCoreApplication::translate("PaintingAdvice", "Lower Grid size to %1 or less.")
                .arg(2 * grid);
        }
    }
    for (int32_t pen = s.WidthBar - 1; pen >= 1; --pen) {
        if (divides(s.GridSize, pen)) {
            return QCoreApplication::translate("PaintingAdvice", "Lower Pen width to %1 or less.")
                .arg(pen);
        }
    }
    for (int32_t pen = s.WidthBar; pen >= 1; --pen) {
        if (divides(2, pen)) {
            return QCoreApplication::translate("PaintingAdvice",
                                               "Lower Grid size to 4 and Pen width to %1 or less.")
                .arg(pen);
        }
    }
    return QCoreApplication::translate("PaintingAdvice", "Make the painting larger.");
}

QString SizeText(const Painting& p) {
    return QCoreApplication::translate("PaintingAdvice", "a %1 x %2 painting")
        .arg(p.PaintWidth)
        .arg(p.PaintHeight);
}

QString NoPaintingAdvice(const Painting& p, const PaintSettings& s) {
    const Divides divides = [&p](int32_t grid, int32_t pen) {
        return AlwaysTwoLines(p.PaintWidth, pen, grid) && AlwaysTwoLines(p.PaintHeight, pen, grid);
    };
    if (divides(s.GridSize, s.WidthBar)) {
        return {};
    }
    return QCoreApplication::translate(
               "PaintingAdvice",
               "No new painting: %1 has no room for two columns and two rows with Grid size %2 "
               "and Pen width %3. ")
               .arg(SizeText(p))
               .arg(2 * s.GridSize)
               .arg(s.WidthBar) +
           WhatToLower(s, divides);
}

QString OneAreaAdvice(const Painting& p, const PaintSettings& s) {
    const float ratio = DivisionRatio(s);
    const Divides divides = [&p, ratio](int32_t grid, int32_t pen) {
        return AlwaysCut(p.PaintWidth, pen, 2 * grid, ratio) &&
               AlwaysCut(p.PaintHeight, pen, 2 * grid, ratio);
    };
    if (!divides(s.GridSize, s.WidthBar)) {
        return QCoreApplication::translate(
                   "PaintingAdvice",
                   "One rectangle: %1 has no room for a line on Grid size %2 with Pen width %3. ")
                   .arg(SizeText(p))
                   .arg(2 * s.GridSize)
                   .arg(s.WidthBar) +
               WhatToLower(s, divides);
    }
    if (s.CBMerge) {
        return QCoreApplication::translate(
            "PaintingAdvice",
            "One rectangle: \" Merge areas\" joined every area. Uncheck it for more.");
    }
    return {};
}

// The colour as it stands in a sentence.
QString ColourInSentence(int32_t colour) {
    switch (colour) {
    case ColourRed:
        return QCoreApplication::translate("PaintingAdvice", "red");
    case ColourBlue:
        return QCoreApplication::translate("PaintingAdvice", "blue");
    case ColourYellow:
        return QCoreApplication::translate("PaintingAdvice", "yellow");
    case ColourWhite:
        return QCoreApplication::translate("PaintingAdvice", "white");
    default:
        return QCoreApplication::translate("PaintingAdvice", "black");
    }
}

QString OneColourAdvice(int32_t colour) {
    const QString name = ColourInSentence(colour);
    if (colour == ColourBlack) {
        return QCoreApplication::translate(
            "PaintingAdvice",
            "Every area is black, which takes what the red, blue, yellow and white shares "
            "leave: raise them.");
    }
    return QCoreApplication::translate("PaintingAdvice",
                                       "Every area is %1: lower its share or raise the others.")
        .arg(name);
}

} // namespace

QString PaintingAdvice(const Painting& p, const PaintSettings& s, bool created) {
    if (!created) {
        return p.PaintType == 2 ? NoPaintingAdvice(p, s) : QString();
    }
    int32_t shown = 0;
    std::set<int32_t> colours;
    for (int32_t n = 1; n <= p.AreaCount; ++n) {
        const Rect& area = p.Areas[static_cast<size_t>(n)];
        if (area.Width() > 0 && area.Height() > 0) {
            ++shown;
            colours.insert(p.AreaColours[static_cast<size_t>(n)]);
        }
    }
    if (shown == 1 && p.PaintType == 1) {
        return OneAreaAdvice(p, s);
    }
    if (shown > 1 && colours.size() == 1) {
        return OneColourAdvice(*colours.begin());
    }
    return {};
}

} // namespace brastelin
