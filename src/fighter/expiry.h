#pragma once

#include <algorithm>
#include <limits>

#include "engine/system/clock.h"

namespace Zorvane {

// When a timed effect runs out. Activations of one effect may overlap, each with its own delayed end; the effect lasts
// until the latest of them, so an end that finds a later one still to come leaves the effect on.
class Expiry {
public:
    // An activation `seconds` long from now. The returned time is its own end, for its delayed end to hand back to
    // `IsLatest`. When the effect was off, whatever switched it off has also closed the activations before.
    double Extend(float seconds, bool wasOn) {
        const double end = Clock::PreciseTime() + seconds;
        latest = wasOn ? std::max(latest, end) : end;
        return end;
    }
    bool IsLatest(double end) const { return end >= latest; }

private:
    double latest = -std::numeric_limits<double>::infinity();
};

}  // namespace Zorvane
