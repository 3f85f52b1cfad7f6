#include "ui/area_sampling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace brastelin {

namespace {

// How the source pixels of one line fall on the target pixels. In units where a source pixel
// is `target` long and a target pixel `source` long, every overlap is a whole number, so the
// averages are exact: source pixel i covers [i * target, (i + 1) * target), target pixel j
// covers [j * source, (j + 1) * source).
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

// The four bytes of a pixel are summed alike, as they lie in memory, so the inner loop is one
// plain run of multiply-adds; the byte order decides where red, green and blue are.
constexpr size_t Lanes = 4;
constexpr bool LittleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
constexpr size_t RedLane = LittleEndian ? 2 : 1;
constexpr size_t GreenLane = LittleEndian ? 1 : 2;
constexpr size_t BlueLane = LittleEndian ? 0 : 3;

// Sums the source rows that fall on one target row, per source column, then reduces the sums
// across to the target row. Each column sum stays below 255 * source height.
class RowReducer {
public:
    RowReducer(int32_t width, int32_t targetWidth, uint64_t divisor)
        : columns_(Spans(width, targetWidth)), sums_(Lanes * static_cast<size_t>(width)),
          totals_(Lanes * (static_cast<size_t>(targetWidth) + 1)), divisor_(divisor) {}

    void Add(const QRgb* row, uint32_t weight) {
        const auto* __restrict bytes = reinterpret_cast<const uint8_t*>(row);
        uint32_t* __restrict sum = sums_.data();
        const size_t count = sums_.size();
        for (size_t i = 0; i < count; ++i) {
            sum[i] += weight * bytes[i];
        }
    }

    // Writes the target row and starts the next one.
    void Write(QRgb* out) {
        std::fill(totals_.begin(), totals_.end(), 0u);
        for (size_t x = 0; x < columns_.size(); ++x) {
            const Span& span = columns_[x];
            const uint32_t* sum = sums_.data() + Lanes * x;
            uint64_t* total = totals_.data() + Lanes * static_cast<size_t>(span.first);
            for (size_t k = 0; k < Lanes; ++k) {
                total[k] += uint64_t{sum[k]} * span.firstPart;
                total[Lanes + k] += uint64_t{sum[k]} * span.secondPart;
            }
        }
        const size_t targetWidth = totals_.size() / Lanes - 1;
        for (size_t j = 0; j < targetWidth; ++j) {
            const uint64_t* total = totals_.data() + Lanes * j;
            out[j] =
                qRgb(Average(total[RedLane]), Average(total[GreenLane]), Average(total[BlueLane]));
        }
        std::fill(sums_.begin(), sums_.end(), 0u);
    }

private:
    int Average(uint64_t total) const {
        return static_cast<int>((total + divisor_ / 2) / divisor_);
    }

    std::vector<Span> columns_;
    std::vector<uint32_t> sums_;
    std::vector<uint64_t> totals_;
    uint64_t divisor_;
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
    const int32_t width = input.width();
    const int32_t height = input.height();
    const int32_t targetWidth = std::clamp(target.width(), 1, width);
    const int32_t targetHeight = std::clamp(target.height(), 1, height);
    QImage result(targetWidth, targetHeight, QImage::Format_RGB32);
    // Each target pixel collects width * height units of weight.
    RowReducer reducer(width, targetWidth, uint64_t(width) * uint64_t(height));
    const auto out = [&result](int32_t row) {
        return reinterpret_cast<QRgb*>(result.scanLine(row));
    };

    // Down the source once; a source row on the border of two target rows counts in both.
    const std::vector<Span> rows = Spans(height, targetHeight);
    for (int32_t y = 0; y < height; ++y) {
        const Span& span = rows[static_cast<size_t>(y)];
        const auto* line = reinterpret_cast<const QRgb*>(input.constScanLine(y));
        reducer.Add(line, span.firstPart);
        const int32_t end = span.first + (span.secondPart > 0 ? 1 : 0);
        const bool rowEnds = span.secondPart > 0 || y + 1 == height ||
                             rows[static_cast<size_t>(y) + 1].first != span.first;
        if (rowEnds) {
            reducer.Write(out(span.first));
        }
        if (span.secondPart > 0) {
            reducer.Add(line, span.secondPart);
            if (y + 1 == height || rows[static_cast<size_t>(y) + 1].first != end) {
                reducer.Write(out(end));
            }
        }
    }
    return result;
}

} // namespace brastelin
