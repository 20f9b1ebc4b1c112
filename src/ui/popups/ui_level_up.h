#pragma once

namespace Zorvane {

class UILevelUp {
public:
    void Show(int /*level*/, int /*exp*/, int /*addExp*/, int /*expForNextLevel*/) {}
};

}  // namespace Zorvane
