#pragma once

#include "engine/paint_settings.h"

namespace brastelin::test {

// The parameters a settings file without keys gives, each key at its fallback: grid step 40,
// pen 4, depth 5 and the edge line drawn, neither painting at start nor saving at exit.
inline PaintSettings FreshSettings() {
    PaintSettings s;
    s.GridSize = 20;
    s.WidthBar = 4;
    s.IterBar = 5;
    s.CBEdge = true;
    s.CBAutoStart = false;
    s.CBSaveExit = false;
    return s;
}

} // namespace brastelin::test
