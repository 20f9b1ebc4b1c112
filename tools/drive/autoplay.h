#pragma once

namespace Zorvane {

class Driver;

// Plays as a fair player would, by stick, buttons and taps. Stops early in the lobby or at a revive offer.
void Autoplay(Driver& driver, float seconds);

}  // namespace Zorvane
