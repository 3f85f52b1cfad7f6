#include "ui/widgets/area_sampling.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace brastelin {

namespace {

// Lengths are counted in units in which both a source pixel and a target pixel are a whole
// number of units long, so every overlap is a whole number and the averages are exact: a
// source pixel is target / g units long, a target pixel source / g, g their greatest common
// divisor. A target pixel is at least as long as a source pixel.
struct Axis {
    Axis(int32_t source, int32_t target)
        : sourcePixel(target / std::gcd(source, target)),
          targetPixel(source / std::gcd(source, target)) {}

    int64_t sourcePixel;
    int64_t targetPixel;
};

// A run of equal pixels along a source row, ending before column `end`.
struct PixelRun {
    int32_t end;
    QRgb colour;
};

std::vector<PixelRun> RunsOf(const QRgb* row, int32_t width) {
    std::vector<PixelRun> runs;
    for (int32_t x = 0; x < width;) {
        const QRgb colour = row[x];
        int32_t end = x + 1;
        while (end < width && row[end] == colour) {
            ++end;
        }
        runs.push_back({end, colour});
        x = end;
    }
    return runs;
}

// Colour sums over a part of a target pixel, each pixel's colour times the units of area it
// gives, and the area of its line pixels.
struct Totals {
    int64_t red = 0;
    int64_t green = 0;
    int64_t blue = 0;
    int64_t line = 0;

    void Add(const Totals& other, int64_t times) {
        red += other.red * times;
        green += other.green * times;
        blue += other.blue * times;
        line += other.line * times;
    }
};

// A source row and the units of height it gives the target row being made.
struct RowShare {
    int32_t row;
    int64_t height;
};

// How a target row is made: anew from its row shares, or as the same row as the one above.
struct TargetRow {
    size_t firstShare = 0;
    size_t shareCount = 0;
    bool repeatsAbove = false;
};

class Reduction {
public:
    Reduction(const QImage& source, QSize target, const PaintingTraits& traits)
        : source_(source), width_(source.width()), height_(source.height()),
          size_(std::clamp(target.width(), 1, std::min(width_, 65535)),
                std::clamp(target.height(), 1, std::min(height_, 65535))),
          across_(width_, size_.width()), down_(height_, size_.height()),
          lineColour_(traits.lineColour), runStart_(static_cast<size_t>(height_)) {
        const bool known = traits.repeatedRows.size() == static_cast<size_t>(height_);
        for (int32_t y = 0; y < height_; ++y) {
            const bool repeats =
                y > 0 && (known ? traits.repeatedRows[static_cast<size_t>(y)] != 0
                                : std::memcmp(Row(y), Row(y - 1), RowBytes()) == 0);
            runStart_[static_cast<size_t>(y)] = repeats ? runStart_[static_cast<size_t>(y) - 1] : y;
        }
    }

    ReducedPicture Run() {
        const std::vector<TargetRow> rows = PlanRows();
        const auto made = std::ranges::count(rows, false, &TargetRow::repeatsAbove);
        const auto width = static_cast<size_t>(size_.width());
        std::vector<QRgb> pixels(static_cast<size_t>(made) * width);
        std::vector<int32_t> rowOf(rows.size());
        int32_t distinct = -1;
        for (size_t t = 0; t < rows.size(); ++t) {
            if (!rows[t].repeatsAbove) {
                ++distinct;
                MakeRow(std::span(shares_).subspan(rows[t].firstShare, rows[t].shareCount),
                        pixels.data() + static_cast<size_t>(distinct) * width);
            }
            rowOf[t] = distinct;
        }
        return ReducedPicture(size_, std::move(pixels), std::move(rowOf));
    }

private:
    const QRgb* Row(int32_t y) const {
        return reinterpret_cast<const QRgb*>(source_.constScanLine(y));
    }
    size_t RowBytes() const { return static_cast<size_t>(width_) * sizeof(QRgb); }

    // The source rows each target row covers, with their shares of its height; a run of equal
    // rows counts once, as its first row. A target row whose rows all belong to the run of
    // the target row above is that row over again.
    std::vector<TargetRow> PlanRows() {
        std::vector<TargetRow> rows(static_cast<size_t>(size_.height()));
        int32_t previousRun = -1;
        for (int64_t t = 0; t < size_.height(); ++t) {
            const int64_t top = t * down_.targetPixel;
            const int64_t bottom = top + down_.targetPixel;
            const auto first = static_cast<int32_t>(top / down_.sourcePixel);
            const auto last = static_cast<int32_t>((bottom - 1) / down_.sourcePixel);
            TargetRow& row = rows[static_cast<size_t>(t)];
            const int32_t run = runStart_[static_cast<size_t>(last)];
            if (run <= first && run == previousRun) {
                row.repeatsAbove = true;
                continue;
            }
            previousRun = run <= first ? run : -1;
            row.firstShare = shares_.size();
            for (int32_t y = first; y <= last; ++y) {
                const int64_t height = std::min((y + 1) * down_.sourcePixel, bottom) -
                                       std::max(y * down_.sourcePixel, top);
                const int32_t start = runStart_[static_cast<size_t>(y)];
                if (shares_.size() > row.firstShare && shares_.back().row == start) {
                    shares_.back().height += height;
                } else {
                    shares_.push_back({start, height});
                }
            }
            row.shareCount = shares_.size() - row.firstShare;
        }
        return rows;
    }

    // Goes along the shared rows in stretches where none of them changes colour; a stretch
    // fills the target pixels that lie wholly in it with one colour, and gives its parts to
    // those at its ends.
    void MakeRow(std::span<const RowShare> shares, QRgb* out) {
        runs_.resize(shares.size());
        next_.assign(shares.size(), 0);
        for (size_t i = 0; i < shares.size(); ++i) {
            runs_[i] = RunsOf(Row(shares[i].row), width_);
        }
        int64_t column = 0;
        int64_t position = 0; // in units along the target row
        Totals pending;       // of the target pixel `column`, up to `position`
        for (int32_t x = 0; x < width_;) {
            int32_t end = width_;
            Totals stretch;
            for (size_t i = 0; i < shares.size(); ++i) {
                const PixelRun& run = runs_[i][next_[i]];
                end = std::min(end, run.end);
                stretch.Add(TotalsOf(run.colour), shares[i].height);
            }
            const int64_t stop = end * across_.sourcePixel;
            while (position < stop) {
                const int64_t pixelStart = column * across_.targetPixel;
                const int64_t pixelEnd = pixelStart + across_.targetPixel;
                if (position == pixelStart && stop >= pixelEnd) {
                    const int64_t count = (stop - position) / across_.targetPixel;
                    // A whole target pixel over the stretch: its totals are the stretch's times
                    // its width, over an area as many times larger.
                    std::fill_n(out + column, count, Average(stretch, down_.targetPixel));
                    column += count;
                    position += count * across_.targetPixel;
                } else {
                    const int64_t part = std::min(stop, pixelEnd) - position;
                    pending.Add(stretch, part);
                    position += part;
                    if (position == pixelEnd) {
                        out[column++] = Average(pending, across_.targetPixel * down_.targetPixel);
                        pending = {};
                    }
                }
            }
            for (size_t i = 0; i < shares.size(); ++i) {
                if (runs_[i][next_[i]].end == end) {
                    ++next_[i];
                }
            }
            x = end;
        }
    }

    Totals TotalsOf(QRgb colour) const {
        const bool line = lineColour_ && ((colour ^ *lineColour_) & 0xFFFFFF) == 0;
        return {qRed(colour), qGreen(colour), qBlue(colour), line ? 1 : 0};
    }

    // The totals over an area, rounded half up; where lines cover less than half of the
    // area, the line colour mixed half and half with the average of the rest.
    QRgb Average(const Totals& t, int64_t area) const {
        const auto rounded = [](int64_t total, int64_t divisor) {
            return static_cast<int>((2 * total + divisor) / (2 * divisor));
        };
        if (t.line == 0 || 2 * t.line >= area) {
            return qRgb(rounded(t.red, area), rounded(t.green, area), rounded(t.blue, area));
        }
        // (line + (total - line area x line) / (area - line area)) / 2
        const int64_t rest = area - 2 * t.line;
        const int64_t divisor = 2 * (area - t.line);
        return qRgb(rounded(t.red + qRed(*lineColour_) * rest, divisor),
                    rounded(t.green + qGreen(*lineColour_) * rest, divisor),
                    rounded(t.blue + qBlue(*lineColour_) * rest, divisor));
    }

    const QImage& source_;
    int32_t width_;
    int32_t height_;
    QSize size_;
    Axis across_;
    Axis down_;
    std::optional<QRgb> lineColour_;
    // For each source row, the first row of the run of equal rows it belongs to.
    std::vector<int32_t> runStart_;
    std::vector<RowShare> shares_;
    // For each row share of the target row being made: its runs and the next one to reach.
    std::vector<std::vector<PixelRun>> runs_;
    std::vector<size_t> next_;
};

} // namespace

QImage ReducedPicture::Part(const QRect& part) const {
    const QRect clipped = part & QRect(QPoint(0, 0), size_);
    if (clipped.isEmpty()) {
        return {};
    }
    QImage image(clipped.size(), QImage::Format_RGB32);
    const auto width = static_cast<size_t>(size_.width());
    for (int y = 0; y < clipped.height(); ++y) {
        const auto row = static_cast<size_t>(rowOf_[static_cast<size_t>(clipped.top() + y)]);
        std::memcpy(image.scanLine(y), pixels_.data() + row * width + clipped.left(),
                    static_cast<size_t>(clipped.width()) * sizeof(QRgb));
    }
    return image;
}

const ReducedPicture* ReducedPictures::Find(QSize asked) {
    const auto found = std::ranges::find(kept_, asked, &Kept::asked);
    if (found == kept_.end()) {
        return nullptr;
    }
    std::rotate(found, found + 1, kept_.end());
    return &kept_.back().picture;
}

const ReducedPicture& ReducedPictures::Add(QSize asked, ReducedPicture picture, size_t room) {
    size_t used = picture.Bytes();
    for (const Kept& k : kept_) {
        used += k.picture.Bytes();
    }
    auto oldest = kept_.begin();
    for (; oldest != kept_.end() && used > room; ++oldest) {
        used -= oldest->picture.Bytes();
    }
    kept_.erase(kept_.begin(), oldest);
    kept_.push_back({asked, std::move(picture)});
    return kept_.back().picture;
}

ReducedPicture AreaSampled(const QImage& source, QSize target, const PaintingTraits& traits) {
    if (source.isNull()) {
        return {};
    }
    const QImage input =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    return Reduction(input, target, traits).Run();
}

} // namespace brastelin
