#pragma once

#include <span>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Zorvane {

// Looks along its node's forward axis. All that it answers is mathematics, the same whether or not anything is drawn.
class Camera : public Component {
public:
    enum class Clear { Sky, SolidColor, DepthOnly };

    // The running camera with the highest `depth` among those tagged "MainCamera"; null when there is none.
    static Camera* Main();
    // Those that are running, in the order in which they began.
    static std::span<Camera* const> All();

    // x and y in pixels from the bottom left corner; z is the distance ahead.
    Vec3 WorldToScreen(Vec3 point) const;
    // x and y from 0 to 1 across the screen.
    Vec3 WorldToViewport(Vec3 point) const;
    bool Sees(Vec3 center, float radius) const;
    View ViewOn(Vec2 pixels) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool orthographic = true;
    float orthographicSize = 7;  // half the height of the view
    float fieldOfView = 40;      // from bottom to top
    int depth = 0;               // cameras draw in rising order
    Clear clear = Clear::Sky;
    Color background;
    LayerMask cullingMask = LayerMask::All();
    // Makes it a close-up: it sees only this node and those below, and is drawn only where a canvas has a `CloseUp`.
    // The other cameras then leave them out.
    Node* subject = nullptr;

    Event<> onBeforeDraw;
    Event<> onAfterDraw;
};

}  // namespace Zorvane
