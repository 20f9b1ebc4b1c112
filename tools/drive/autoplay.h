#pragma once

#include <functional>

namespace Zorvane {

class Driver;

// Plays as a fair player would, by stick, buttons and taps. Stops early in the lobby, at a revive offer, or when
// `done`, which is asked before every frame, says so.
void Autoplay(Driver& driver, float seconds, const std::function<bool()>& done = nullptr);

}  // namespace Zorvane
