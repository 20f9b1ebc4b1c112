#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

// The sun, the sky and the air of a scene. The defaults are a clear day.
struct Lighting {
    Vec3 toSun{-0.58f, 0.78f, -0.24f};
    Color sun{1.0f, 0.99f, 0.95f};    // multiplies the lit side
    Color shade{0.7f, 0.65f, 0.82f};  // and this the other
    Color rim{0.85f, 0.93f, 1.0f, 0.3f};
    Color skyTop{0.33f, 0.66f, 0.98f};
    Color skyBottom{0.72f, 0.9f, 1.0f};
    Color fogColor{0.72f, 0.9f, 1.0f};
    // Where the fog begins and where it is complete: by distance from the camera, and by height going down.
    Vec2 fogDistance{1000, 2000};
    Vec2 fogHeight{-1000, -2000};
};

// Gives the scene its lighting. Of several, the one enabled last counts.
class Light : public Component {
public:
    // The scene's fog switch.
    static inline bool fog = true;

    static Lighting Current();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Lighting lighting;
};

}  // namespace Zorvane
