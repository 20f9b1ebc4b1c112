#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// A stamina that matches cost and time refills. Callers check `EnergyData::EnableEnergy` first.
class EnergyManager : public Component {
public:
    // Refills for the periods that have passed.
    void UpdateRestoreByType();
    // Pays for one match; false when there is too little.
    bool SpendEnergy();
};

}  // namespace Zorvane
