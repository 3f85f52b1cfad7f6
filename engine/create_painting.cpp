#include "engine/create_painting.h"

#include "engine/division.h"
#include "engine/painting.h"

namespace brastelin {

bool StartBrastelin(Painting& painting, const PaintSettings& settings, RandomSource& random) {
    if (painting.PaintType == 1) {
        MakeBrastelin(painting, settings, random);
        return true;
    }
    return false;
}

} // namespace brastelin
