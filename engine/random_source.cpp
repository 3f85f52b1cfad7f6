#include "engine/random_source.h"

#include <chrono>

namespace brastelin {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

RandomSource::RandomSource() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Seed(static_cast<uint64_t>(ticks));
}

void RandomSource::Seed(uint64_t seed) {
    for (uint64_t& word : state_) {
        word = SplitMix64(seed);
    }
}

uint64_t RandomSource::Next() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int32_t RandomSource::Draw(int32_t bound) {
    if (bound <= 0) {
        return 0;
    }
    // Lemire's multiply-and-reject: unbiased, and almost never more than one step.
    const auto n = static_cast<uint32_t>(bound);
    uint64_t m = (Next() >> 32) * n;
    auto low = static_cast<uint32_t>(m);
    if (low < n) {
        const uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            m = (Next() >> 32) * n;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int32_t>(m >> 32);
}

RandomSource SeedSeries(bool randomise) {
    return randomise ? RandomSource() : RandomSource(0);
}

} // namespace brastelin
