#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace brastelin {

// What the views know of a painting beyond its pixels.
struct PaintingTraits {
    // The colour of its lines, which a reduction keeps visible.
    std::optional<QRgb> lineColour;
    // One entry a row, non-zero where the row holds the same pixels as the row above; empty
    // when nothing is known, and the reduction then compares the rows itself.
    std::span<const uint8_t> repeatedRows;
};

// A picture reduced for the screen. A painting repeats most of its rows, and so does its
// reduction: each row is kept once with the rows that repeat it, so a reduction near the full
// size takes a fraction of the memory of an image.
class ReducedPicture {
public:
    ReducedPicture() = default;
    // `pixels` holds the distinct rows one after the other, `rowOf` for each row of the picture
    // the distinct row it shows.
    ReducedPicture(QSize size, std::vector<QRgb> pixels, std::vector<int32_t> rowOf)
        : size_(size), pixels_(std::move(pixels)), rowOf_(std::move(rowOf)) {}

    QSize Size() const { return size_; }
    bool IsNull() const { return size_.isEmpty(); }
    // The memory the pixels take.
    size_t Bytes() const { return pixels_.size() * sizeof(QRgb); }

    // A part of the picture as an image of its own, for painting; clipped to the picture.
    QImage Part(const QRect& part) const;
    QImage Image() const { return Part(QRect(QPoint(0, 0), size_)); }

private:
    QSize size_;
    std::vector<QRgb> pixels_;
    std::vector<int32_t> rowOf_;
};

// The reduced pictures made of one image, each kept under the size it was asked for, the one
// used last at the back. Together they take no more memory than the room they are given: the
// ones used longest ago make room for a new one.
class ReducedPictures {
public:
    // The picture asked for at that size, now the one used last; null when none is kept.
    const ReducedPicture* Find(QSize asked);
    const ReducedPicture& Add(QSize asked, ReducedPicture picture, size_t room);

private:
    struct Kept {
        QSize asked;
        ReducedPicture picture;
    };
    std::vector<Kept> kept_;
};

// The image reduced to a smaller size, each target pixel the exact average of the source area
// it covers, rounded half up. Nearest-neighbour sampling would skip whole rows and columns, and
// with them the one-pixel lines of a painting.
//
// With a line colour, lines stay visible however far the picture is reduced: a target pixel
// that covers any pixel of that colour shows the line colour at half strength or more, mixed
// with the average of the rest of its area; a pixel that covers no line is the exact average.
//
// The work goes with the runs of equal pixels along the rows and the rows that repeat, which
// a painting is made of, so a painting of any size is reduced at about the speed its memory
// is read. The target must not be larger than the source; its sides are at most 65535.
ReducedPicture AreaSampled(const QImage& source, QSize target, const PaintingTraits& traits = {});

} // namespace brastelin
