#pragma once

#include "engine/base/math.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Zorvane {

// Saves what the main camera sees to the data folder, one picture for each of its layers. Needs a window.
class ScreenshotManager : public Component {
public:
    struct Layer {
        void Describe(Fields& fields);

        std::string name;
        LayerMask mask = LayerMask::All();
        bool transparent = true;
    };

    ScreenshotManager();

    // The files are named by the prefix and the layer.
    void Shot();
    void SetPrefix(std::string pref) { prefix = std::move(pref); }

    void Describe(Fields& fields) override;

private:
    void OnFrame(float) override;
    void save(const Layer& layer) const;

    Key inGameKey = Key::A;
    std::vector<Layer> layers;
    int screenWidth = 0, screenHeight = 0;
    bool forceScreenSize = false;
    std::string prefix = "Screenshot";
};

}  // namespace Zorvane
