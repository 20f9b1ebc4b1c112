#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Hurts whoever stands in its trigger, once a second.
class Trap : public Component {
public:
    void Describe(Fields& fields) override;

    int damage = 0;  // per cent of the victim's full health
};

}  // namespace Zorvane
