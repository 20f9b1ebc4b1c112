#pragma once

#include <span>
#include <vector>

#include "engine/audio/recipe.h"

namespace Zorvane {

// One note of an instrument, from silence to silence, at the synthesiser's sample rate.
std::vector<float> SoundNote(std::span<const Voice> voices, float frequency, float noteLength);

}  // namespace Zorvane
