/*
 * Dispatches on PaintType to the two painting makers and records how the picture can be made
 * again. A picture drawn from the caller's source drops any stored seed; a picture made from a
 * seed keeps that seed. The seed changes only when a picture was made, so a failed attempt leaves
 * the old seed with the old picture.
 */
#include "engine/create_painting.h"

#include "engine/alt_division.h"
#include "engine/division.h"
#include "engine/painting.h"
#include "engine/random_source.h"

namespace brastelin {

namespace {

bool MakeOfType(Painting& painting, const PaintSettings& settings, RandomSource& random) {
    if (painting.PaintType == 1) {
        MakeBrastelin(painting, settings, random);
        return true;
    }
    if (painting.PaintType == 2) {
        return MakeAltBrastelin(painting, settings, random);
    }
    // Any other type draws nothing and reports failure.
    return false;
}

} // namespace

bool StartBrastelin(Painting& painting, const PaintSettings& settings, RandomSource& random) {
    const bool created = MakeOfType(painting, settings, random);
    if (created) {
        painting.Seed.reset();
    }
    return created;
}

bool StartBrastelin(Painting& painting, const PaintSettings& settings, uint64_t seed) {
    // Each call starts a fresh source, so the result depends on the seed alone.
    RandomSource random(seed);
    const bool created = MakeOfType(painting, settings, random);
    if (created) {
        painting.Seed = seed;
    }
    return created;
}

} // namespace brastelin
