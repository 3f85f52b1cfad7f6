#pragma once

#include "engine/palette.h"
#include "export/brick_colours.h"
#include "export/plate_catalogue.h"
#include "export/plate_layout.h"
#include "persistence/brick_choices.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brastelin {

class Bitmap32;

// The plates of one baseplate (any rectangle of the picture): each single-colour rectangle of
// it cut into catalogue plates. Also gives the colour of each plate.
struct PlateCover {
    std::vector<PlacedPlate> Plates;
    std::vector<Colour32> Colours; // per plate
};

PlateCover CoverBaseplate(const Bitmap32& bitmap, const Rect& baseplate);

// What one colour of the picture takes to build.
struct ColourParts {
    Colour32 Colour = 0; // opaque
    std::string Name;    // the palette role ("Red", "Line colour"), empty for a foreign colour
    BrickColour Brick;   // what its plates are made in
    int64_t Studs = 0;
    std::vector<int64_t> StudsPerPlate;                  // per baseplate, reading order
    std::array<int64_t, PlateCatalogue.size()> Plates{}; // per catalogue size
    int64_t PlateTotal = 0;
};

// The build kit of a picture: studs (or pegs) per colour and baseplate and, on stud
// baseplates, the standard plates that cover every single-colour region of every baseplate.
struct PartsList {
    PlateLayout Layout;
    std::vector<ColourParts> Colours; // in palette order, foreign colours after
    std::vector<PlateCover> Covers;   // per baseplate, reading order; empty without studs
    int64_t PlateTotal = 0;
};

// The colours take the brick colours the choices give their palette entries (BrickColourMap).
PartsList MakePartsList(const Bitmap32& bitmap, const PaletteColours& palette,
                        const PlateLayout& layout, const BrickChoices& choices = {});

// The parts of a colour of the list; the colour must be one of it.
const ColourParts& PartsOf(const PartsList& parts, Colour32 colour);

// The first palette entry (1 .. 6) of a colour, whatever their fourth bytes; 0 for a colour the
// palette does not hold.
int32_t PaletteIndexOf(Colour32 colour, const PaletteColours& palette);

// The palette role that names a colour: "Red" .. "Black" for the area colours, "Line colour"
// for the line colour, empty for a colour the palette does not hold.
std::string ColourNameOf(Colour32 colour, const PaletteColours& palette);

// The colour as #RRGGBB.
std::string HexOf(Colour32 colour);

} // namespace brastelin
