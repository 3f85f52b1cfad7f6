#pragma once

#include <array>
#include <cstdint>

namespace brastelin {

// Every painting parameter, named after the control that holds it. The defaults are the values
// the window shows before any settings are loaded; what each control accepts is in
// persistence/parameter_ranges.h.
struct PaintSettings {
    int32_t GridSize = 16;   // grid step = 2 x position
    int32_t MinBar = 10;     // smallest area in fifths of a percent
    int32_t WidthBar = 12;   // pen width in pixels
    int32_t IterBar = 3;     // depth of the four-way division
    int32_t RatioBar = 30;   // division ratio x 10
    int32_t MaxCellBar = 40; // largest side ratio x 10 (type 1), surface % (type 2)

    // Spin values are whole numbers held as floating point, as the spin edits hold them.
    double RedSpin = 10;
    double BlueSpin = 10;
    double YellowSpin = 10;
    double WhiteSpin = 60;
    double BlackSpin = 10;
    double HorSpin = 1200; // manual size
    double VerSpin = 800;
    int32_t PlateBox = 0; // baseplate choice
    double HorSize = 1;   // baseplates across
    double VerSize = 1;   // baseplates down

    bool CBAuto = true;      // automatic refresh
    bool CBMerge = false;    // merge aligned neighbours before colouring
    bool CBAutoStart = true; // paint at the end of start-up
    bool CBSaveExit = true;  // save the settings at exit
    bool CBRandom = true;    // the first seed of a run is new, not the same on every run
    bool CBDefaults = true;  // also load the defaults at start-up
    bool CBEdge = false;     // keep the border line of the painting
    bool CBGrid = false;     // cuts snap to the grid step
    // A parameter change paints the painting's own seed again rather than a new one.
    bool CBKeepLayout = false;

    bool operator==(const PaintSettings&) const = default;
};

// Values derived from the parameters at the moment of use.

inline int32_t GridStepOf(const PaintSettings& s) {
    return 2 * s.GridSize;
}

inline int32_t HalfPen(const PaintSettings& s) {
    return s.WidthBar / 2;
}

// Held in single precision on purpose: ratio 26 is 2.5999999046325684, and the cuts follow it.
inline float DivisionRatio(const PaintSettings& s) {
    return static_cast<float>(s.RatioBar / 10.0);
}

inline float MaxAspect(const PaintSettings& s) {
    return static_cast<float>(s.MaxCellBar / 10.0);
}

int32_t MinSide(const PaintSettings& s, int32_t gridStep);

double SplitThreshold(const PaintSettings& s, int32_t paintWidth, int32_t paintHeight);

// The red, blue, yellow and white shares in percent, each held in single precision.
using ColourShares = std::array<float, 4>;

ColourShares SharesOf(const PaintSettings& s);

double ShareThreshold(float share, int32_t paintWidth, int32_t paintHeight);

} // namespace brastelin
