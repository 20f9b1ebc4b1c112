#pragma once

#include "engine/scene/layers.h"

// Which layers touch each other. A kit says <Meet layer="Bullets" with="Player Obstacles"/>, which holds both ways.
namespace Zorvane::LayerMatrix {

void Load();
LayerMask MetBy(Layer layer);

}  // namespace Zorvane::LayerMatrix
