#pragma once

#include <array>
#include <cstdint>

namespace brastelin {

// The process's one uniform generator (xoshiro256**, seeded through splitmix64). Draws are
// unbiased, so a seed gives the same paintings on every machine.
class RandomSource {
public:
    RandomSource(); // seeded from the clock
    explicit RandomSource(uint64_t seed) { Seed(seed); }

    void Seed(uint64_t seed);
    void Reseed(); // from a high-resolution clock

    // A uniform integer 0 .. bound - 1; a bound of 0 or less gives 0 and draws nothing.
    int32_t Draw(int32_t bound);

private:
    uint64_t Next();

    std::array<uint64_t, 4> state_{};
};

// True when a draw with bound 100 is below 50.
inline bool RandomCoin(RandomSource& random) {
    return random.Draw(100) < 50;
}

} // namespace brastelin
