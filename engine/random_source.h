#pragma once

#include <array>
#include <cstdint>

namespace brastelin {

// A uniform generator (xoshiro256**, seeded through splitmix64). Draws are unbiased, so a seed
// gives the same paintings on every machine.
class RandomSource {
public:
    RandomSource(); // seeded from a high-resolution clock
    explicit RandomSource(uint64_t seed) { Seed(seed); }

    void Seed(uint64_t seed);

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

// Seeds of new paintings lie below this: nine digits at most, short enough to read out and type.
inline constexpr int32_t NewSeedBound = 1'000'000'000;

// A seed for a new painting, drawn from the source.
inline uint64_t NewSeed(RandomSource& random) {
    return static_cast<uint64_t>(random.Draw(NewSeedBound));
}

// The source of a run's new seeds. With `randomise` (" Randomise at start") the first seed of a
// run is new; without it every run hands out the same seeds in the same order.
RandomSource SeedSeries(bool randomise);

} // namespace brastelin
