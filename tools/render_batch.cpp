#include "tools/render_batch.h"

#include "engine/painting.h"

#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace brastelin {

namespace {

// The one painting being made and the order they are made in, shared by the jobs: each job in
// turn makes the next painting and takes a copy of it, then writes the copy while the others
// make theirs.
class Maker {
public:
    Maker(int32_t count, const std::function<const Painting&(int32_t number)>& make)
        : count_(count), make_(make) {}

    // Makes the next painting into `copy` and gives its number, or 0 when there is none to
    // make: all are made, or the batch failed.
    int32_t MakeNext(Painting& copy) {
        const std::lock_guard lock(mutex_);
        if (failure_ || next_ > count_) {
            return 0;
        }
        const int32_t number = next_++;
        try {
            copy = make_(number);
        } catch (...) {
            Fail(number, std::current_exception());
            return 0;
        }
        return number;
    }

    void Failed(int32_t number, std::exception_ptr error) {
        const std::lock_guard lock(mutex_);
        Fail(number, error);
    }

    // Once the jobs are done.
    void ThrowAnyFailure() const {
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

private:
    void Fail(int32_t number, std::exception_ptr error) {
        if (!failure_ || number < failedNumber_) {
            failure_ = error;
            failedNumber_ = number;
        }
    }

    std::mutex mutex_;
    int32_t count_;
    const std::function<const Painting&(int32_t number)>& make_;
    int32_t next_ = 1;
    std::exception_ptr failure_;
    int32_t failedNumber_ = 0;
};

} // namespace

void RenderBatch(int32_t count, int32_t jobs,
                 const std::function<const Painting&(int32_t number)>& make,
                 const std::function<void(int32_t number, const Painting& painting)>& write) {
    if (jobs <= 1) {
        for (int32_t number = 1; number <= count; ++number) {
            write(number, make(number));
        }
        return;
    }
    Maker maker(count, make);
    {
        std::vector<std::jthread> threads;
        for (int32_t n = 0; n < jobs; ++n) {
            threads.emplace_back([&] {
                auto copy = std::make_unique<Painting>();
                while (const int32_t number = maker.MakeNext(*copy)) {
                    try {
                        write(number, *copy);
                    } catch (...) {
                        maker.Failed(number, std::current_exception());
                    }
                }
            });
        }
    }
    maker.ThrowAnyFailure();
}

} // namespace brastelin
