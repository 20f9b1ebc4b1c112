#pragma once

#include "engine/canvas/text.h"

namespace Zorvane {

// A label centred on where the main camera sees its node, over the world and under every canvas. Its font size is in
// canvas units, times the node's scale.
class WorldText : public Text {
public:
    WorldText() { wrap = shrink = false; }

    static void DrawAll(Overlay& overlay);

    void OnEnable() override { running.push_back(this); }
    void OnDisable() override { std::erase(running, this); }

private:
    static inline std::vector<WorldText*> running;
};

}  // namespace Zorvane
