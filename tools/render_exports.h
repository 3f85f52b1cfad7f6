#pragma once

#include "persistence/brick_choices.h"
#include "tools/render_options.h"

#include <filesystem>
#include <functional>

namespace brastelin {

struct Painting;

// Writes the exports the options ask for of one painting, laid out on the baseplate of a
// PlateBox item with its colours built in the chosen brick colours; outputFile gives the name
// each file is written under.
void WriteExports(
    const ExportFiles& exports, const Painting& painting, int plateItem, const BrickChoices& bricks,
    const std::function<std::filesystem::path(const std::filesystem::path&)>& outputFile);

} // namespace brastelin
