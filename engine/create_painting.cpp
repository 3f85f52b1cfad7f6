#include "engine/create_painting.h"

#include "engine/alt_division.h"
#include "engine/division.h"
#include "engine/painting.h"

namespace brastelin {

bool StartBrastelin(Painting& painting, const PaintSettings& settings, RandomSource& random) {
    if (painting.PaintType == 1) {
        MakeBrastelin(painting, settings, random);
        return true;
    }
    if (painting.PaintType == 2) {
        return MakeAltBrastelin(painting, settings, random);
    }
    return false;
}

} // namespace brastelin
