#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Character : public Component {
public:
    void Suicide() {}
};

}  // namespace Zorvane
