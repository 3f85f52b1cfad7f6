#include "ui/widgets/area_sampling.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace brastelin {

namespace {

// How the source pixels of one line fall on the target pixels. In units where a source pixel
// is `target` long and a target pixel `source` long, every overlap is a whole number, so the
// averages are exact: source pixel i covers [i * target, (i + 1) * target), target pixel j
// covers [j * source, (j + 1) * source). A target pixel is at least as long as a source pixel,
// so a source pixel lies wholly in one target pixel or is split between two.
struct Span {
    int32_t first = 0;       // the target pixel the source pixel starts in
    uint32_t firstPart = 0;  // its overlap with that target pixel
    uint32_t secondPart = 0; // its overlap with the next one (0 when it lies in one)
};

std::vector<Span> Spans(int32_t source, int32_t target) {
    std::vector<Span> spans(static_cast<size_t>(source));
    for (int32_t i = 0; i < source; ++i) {
        const int64_t start = int64_t{i} * target;
        const int64_t end = start + target;
        const auto first = static_cast<int32_t>(start / source);
        const int64_t boundary = int64_t{first + 1} * source;
        Span& span = spans[static_cast<size_t>(i)];
        span.first = first;
        span.firstPart = static_cast<uint32_t>(std::min(end, boundary) - start);
        span.secondPart = static_cast<uint32_t>(std::max<int64_t>(0, end - boundary));
    }
    return spans;
}

// The source columns that make up one target column: whole ones, and the split ones at either
// end with the part they give (0 where there is none).
struct TargetColumn {
    int32_t wholeBegin = 0;
    int32_t wholeEnd = 0;
    int32_t left = 0;
    uint32_t leftPart = 0;
    int32_t right = 0;
    uint32_t rightPart = 0;
};

std::vector<TargetColumn> TargetColumns(int32_t width, int32_t targetWidth) {
    std::vector<TargetColumn> columns(static_cast<size_t>(targetWidth));
    const std::vector<Span> spans = Spans(width, targetWidth);
    for (int32_t x = 0; x < width; ++x) {
        const Span& span = spans[static_cast<size_t>(x)];
        TargetColumn& column = columns[static_cast<size_t>(span.first)];
        if (span.secondPart == 0) {
            column.wholeBegin = column.wholeEnd > column.wholeBegin ? column.wholeBegin : x;
            column.wholeEnd = x + 1;
        } else {
            column.right = x;
            column.rightPart = span.firstPart;
            TargetColumn& next = columns[static_cast<size_t>(span.first) + 1];
            next.left = x;
            next.leftPart = span.secondPart;
        }
    }
    return columns;
}

// The four bytes of a pixel are summed alike, as they lie in memory, so the inner loops are
// plain runs over bytes; the byte order decides where red, green and blue are.
constexpr size_t Lanes = 4;
constexpr bool LittleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
constexpr size_t RedLane = LittleEndian ? 2 : 1;
constexpr size_t GreenLane = LittleEndian ? 1 : 2;
constexpr size_t BlueLane = LittleEndian ? 0 : 3;
using LaneTotals = std::array<uint64_t, Lanes>;

// Sixteen bits hold the sum of this many bytes.
constexpr int32_t MostRowsPerRun = 65535 / 255;

// Adds `count` rows (at least one) of `Bytes` bytes to the sums. They are summed down a column
// block in sixteen bits first, so the sums are read and written once per run of rows, not once
// per row.
template <size_t Bytes>
void AddColumnBlock(const uchar* first, qsizetype stride, int32_t count, uint32_t* sums) {
    std::array<uint16_t, Bytes> block;
    for (size_t j = 0; j < Bytes; ++j) {
        block[j] = first[j];
    }
    for (int32_t k = 1; k < count; ++k) {
        const uchar* row = first + k * stride;
        for (size_t j = 0; j < Bytes; ++j) {
            block[j] = static_cast<uint16_t>(block[j] + row[j]);
        }
    }
    for (size_t j = 0; j < Bytes; ++j) {
        sums[j] += block[j];
    }
}

// A line of per-byte values (a row's bytes, or column sums) reduced across to one target
// column: the weighted sum of each lane. `chunk` columns of values can be added up in 32 bits.
template <typename Value>
LaneTotals Across(const Value* line, const TargetColumn& column, int32_t chunk,
                  uint64_t wholeColumn) {
    LaneTotals whole{};
    for (int32_t x = column.wholeBegin; x < column.wholeEnd;) {
        const int32_t stop = std::min(column.wholeEnd, x + chunk);
        std::array<uint32_t, Lanes> sum{};
        for (; x < stop; ++x) {
            for (size_t k = 0; k < Lanes; ++k) {
                sum[k] += line[Lanes * static_cast<size_t>(x) + k];
            }
        }
        for (size_t k = 0; k < Lanes; ++k) {
            whole[k] += sum[k];
        }
    }
    const size_t left = Lanes * static_cast<size_t>(column.left);
    const size_t right = Lanes * static_cast<size_t>(column.right);
    LaneTotals total{};
    for (size_t k = 0; k < Lanes; ++k) {
        total[k] = whole[k] * wholeColumn + uint64_t{line[left + k]} * column.leftPart +
                   uint64_t{line[right + k]} * column.rightPart;
    }
    return total;
}

// One reduction, down the source once. The rows that lie wholly in a target row are summed
// per byte; at its end the sums are reduced across. A row split between two target rows is
// reduced across at once and shared out by its parts: weighting the reduced line costs far
// less than weighting every byte.
class Reduction {
public:
    Reduction(const QImage& source, QSize target)
        : source_(source), width_(source.width()), height_(source.height()),
          result_(std::clamp(target.width(), 1, std::min(width_, 65535)),
                  std::clamp(target.height(), 1, std::min(height_, 65535)), QImage::Format_RGB32),
          rows_(Spans(height_, result_.height())), columns_(TargetColumns(width_, result_.width())),
          wholeSums_(Lanes * static_cast<size_t>(width_)),
          // A column's sum of whole rows stays below 255 * source height.
          columnsPerChunk_(static_cast<int32_t>(
              std::clamp<uint64_t>(UINT32_MAX / (255 * uint64_t(height_)), 1, uint64_t(width_)))),
          splitShares_(Lanes * columns_.size()), nextSplitShares_(splitShares_.size()),
          wholeRow_(static_cast<uint64_t>(result_.height())),
          wholeColumn_(static_cast<uint64_t>(result_.width())) {}

    QImage Run() {
        for (int32_t y = 0; y < height_;) {
            const Span& span = rows_[static_cast<size_t>(y)];
            if (span.secondPart == 0) {
                int32_t run = 1;
                while (run < MostRowsPerRun && y + run < height_ &&
                       IsWholeIn(y + run, span.first)) {
                    ++run;
                }
                AddWholeRows(y, run);
                y += run;
            } else {
                AddSplitRow(y, span);
                ++y;
            }
            if (y == height_ || rows_[static_cast<size_t>(y)].first != targetRow_) {
                FinishTargetRow();
            }
        }
        return result_;
    }

private:
    bool IsWholeIn(int32_t y, int32_t targetRow) const {
        const Span& span = rows_[static_cast<size_t>(y)];
        return span.first == targetRow && span.secondPart == 0;
    }

    void AddWholeRows(int32_t y, int32_t count) {
        constexpr size_t Block = 64;
        const uchar* first = source_.constScanLine(y);
        const qsizetype stride = source_.bytesPerLine();
        const size_t bytes = wholeSums_.size();
        size_t start = 0;
        for (; start + Block <= bytes; start += Block) {
            AddColumnBlock<Block>(first + start, stride, count, wholeSums_.data() + start);
        }
        for (; start < bytes; start += Lanes) {
            AddColumnBlock<Lanes>(first + start, stride, count, wholeSums_.data() + start);
        }
    }

    void AddSplitRow(int32_t y, const Span& span) {
        const uchar* row = source_.constScanLine(y);
        for (size_t j = 0; j < columns_.size(); ++j) {
            // A row's bytes reduce across to at most 255 * source width: no chunks needed.
            const LaneTotals across = Across(row, columns_[j], width_, wholeColumn_);
            for (size_t k = 0; k < Lanes; ++k) {
                splitShares_[Lanes * j + k] += across[k] * span.firstPart;
                nextSplitShares_[Lanes * j + k] += across[k] * span.secondPart;
            }
        }
    }

    void FinishTargetRow() {
        auto* out = reinterpret_cast<QRgb*>(result_.scanLine(targetRow_));
        for (size_t j = 0; j < columns_.size(); ++j) {
            const LaneTotals across =
                Across(wholeSums_.data(), columns_[j], columnsPerChunk_, wholeColumn_);
            LaneTotals total{};
            for (size_t k = 0; k < Lanes; ++k) {
                total[k] = across[k] * wholeRow_ + splitShares_[Lanes * j + k];
            }
            out[j] =
                qRgb(Average(total[RedLane]), Average(total[GreenLane]), Average(total[BlueLane]));
        }
        std::fill(wholeSums_.begin(), wholeSums_.end(), 0u);
        std::fill(splitShares_.begin(), splitShares_.end(), 0u);
        std::swap(splitShares_, nextSplitShares_);
        ++targetRow_;
    }

    // The total over a target pixel divided by its area in these units, rounded half up. A
    // division per colour would take a third of the time; the product with the reciprocal is
    // off by at most one, which the two checks mend. Totals stay far below 2^63, so the signed
    // conversions, single instructions, serve.
    int Average(uint64_t total) const {
        const int64_t rounded = static_cast<int64_t>(total) + divisor_ / 2;
        auto quotient = static_cast<int64_t>(static_cast<double>(rounded) * reciprocal_);
        if (quotient * divisor_ > rounded) {
            --quotient;
        } else if ((quotient + 1) * divisor_ <= rounded) {
            ++quotient;
        }
        return static_cast<int>(quotient);
    }

    const QImage& source_;
    int32_t width_;
    int32_t height_;
    QImage result_;
    std::vector<Span> rows_;
    std::vector<TargetColumn> columns_;
    // For the target row being made, per byte of a source row: the sum of the rows that lie
    // wholly in it.
    std::vector<uint32_t> wholeSums_;
    int32_t columnsPerChunk_;
    // Per lane of a target pixel: what the split rows give the target row being made and the
    // next one.
    std::vector<uint64_t> splitShares_;
    std::vector<uint64_t> nextSplitShares_;
    // A whole row, or column, counts the length of a source pixel: the target height, or
    // width, in these units.
    uint64_t wholeRow_;
    uint64_t wholeColumn_;
    int32_t targetRow_ = 0;
    int64_t divisor_ = int64_t{width_} * int64_t{height_};
    double reciprocal_ = 1.0 / static_cast<double>(divisor_);
};

} // namespace

QImage AreaSampled(const QImage& source, QSize target) {
    if (source.isNull()) {
        return {};
    }
    const QImage input =
        source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
            ? source
            : source.convertToFormat(QImage::Format_RGB32);
    return Reduction(input, target).Run();
}

} // namespace brastelin
