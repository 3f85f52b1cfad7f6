#include "engine/painting.h"
#include "tools/render_batch.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace brastelin {
namespace {

// Stands in for the tool: a painting tells its number by its width, and the batch records what
// was made and written.
struct FakeBatch {
    std::mutex mutex;
    Painting painting;
    std::vector<int32_t> made;
    std::vector<int32_t> written; // the width of each written painting, by its number
    std::atomic<int32_t> making = 0;
    bool overlapped = false;
    int32_t failMaking = 0;
    std::vector<int32_t> failWriting;

    void Run(int32_t count, int32_t jobs) {
        written.assign(static_cast<size_t>(count) + 1, 0);
        RenderBatch(
            count, jobs,
            [&](int32_t number) -> const Painting& {
                overlapped = overlapped || ++making > 1;
                made.push_back(number);
                if (number == failMaking) {
                    --making;
                    throw std::runtime_error("making " + std::to_string(number));
                }
                painting.PaintWidth = number;
                --making;
                return painting;
            },
            [&](int32_t number, const Painting& copy) {
                if (std::ranges::count(failWriting, number) != 0) {
                    throw std::runtime_error("writing " + std::to_string(number));
                }
                const std::lock_guard lock(mutex);
                written[static_cast<size_t>(number)] = copy.PaintWidth;
            });
    }
};

TEST(RenderBatch, MakesThePaintingsInOrderAndWritesEachOnce) {
    for (const int32_t jobs : {1, 2, 5}) {
        for (const int32_t count : {1, 3, 40}) {
            FakeBatch batch;
            batch.Run(count, jobs);
            std::vector<int32_t> numbers(static_cast<size_t>(count));
            std::iota(numbers.begin(), numbers.end(), 1);
            EXPECT_EQ(batch.made, numbers) << jobs << " jobs, " << count << " paintings";
            EXPECT_FALSE(batch.overlapped);
            numbers.insert(numbers.begin(), 0);
            EXPECT_EQ(batch.written, numbers) << jobs << " jobs, " << count << " paintings";
        }
    }
}

// The failure with the lowest painting number is reported, and no painting is made after a
// failed one. A write that fails on one job lets the other jobs go on until it has failed, which
// may take them to the end of the batch when its thread is slow to run: no bound there.
TEST(RenderBatch, StopsAtTheFirstFailure) {
    constexpr int32_t Count = 20;
    const struct {
        int32_t jobs;
        int32_t failMaking;
        std::vector<int32_t> failWriting;
        const char* reported;
        int32_t mostMade;
    } cases[] = {
        {1, 0, {4}, "writing 4", 4},        {3, 0, {4}, "writing 4", Count},
        {3, 0, {9, 4}, "writing 4", Count}, {1, 5, {}, "making 5", 5},
        {3, 5, {}, "making 5", 5},          {2, 6, {3}, "writing 3", 6},
    };
    for (const auto& c : cases) {
        FakeBatch batch;
        batch.failMaking = c.failMaking;
        batch.failWriting = c.failWriting;
        try {
            batch.Run(Count, c.jobs);
            ADD_FAILURE() << "no failure reported";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.reported) << c.jobs << " jobs";
        }
        EXPECT_LE(batch.made.size(), static_cast<size_t>(c.mostMade)) << c.reported;
    }
}

} // namespace
} // namespace brastelin
