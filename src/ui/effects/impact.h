#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// A mark that a hit leaves on a figure for a while.
class Impact : public Component {
public:
    void Describe(Fields& fields) override;

    float liveTimeLeft = 0;
};

}  // namespace Zorvane
