#include "engine/shell_sort.h"

#include "engine/painting.h"

#include <vector>

namespace brastelin {

void ShellSort(std::span<int32_t> Keys, std::span<int32_t> IndexList, int32_t N) {
    int32_t h = 1;
    do {
        h = 3 * h + 1;
    } while (h <= N);
    do {
        h /= 3;
        for (int32_t i = h + 1; i <= N; ++i) {
            const int32_t v = Keys[i];
            const int32_t w = IndexList[i];
            int32_t j = i;
            while (j > h && Keys[j - h] > v) {
                Keys[j] = Keys[j - h];
                IndexList[j] = IndexList[j - h];
                j -= h;
            }
            Keys[j] = v;
            IndexList[j] = w;
        }
    } while (h != 1);
}

void InvertVectors(Painting& painting, std::span<const int32_t> IndexList) {
    const int32_t n = painting.AreaCount;
    // Every read happens before any write: the rectangles are gathered first.
    std::vector<Rect> sortedAreas(static_cast<size_t>(n) + 1);
    for (int32_t m = 1; m <= n; ++m) {
        sortedAreas[m] = painting.Areas[IndexList[m]];
    }
    for (int32_t m = 1; m <= n / 2; ++m) {
        std::swap(painting.AreaSizes[m], painting.AreaSizes[n + 1 - m]);
    }
    for (int32_t m = 1; m <= n; ++m) {
        painting.Areas[n + 1 - m] = sortedAreas[m];
    }
}

} // namespace brastelin
