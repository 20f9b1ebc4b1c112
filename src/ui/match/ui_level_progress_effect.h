#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Image;

// One image that flies from a point to another, swinging to one side on the way.
class CanvasParticle : public Component {
public:
    void Run(Vec2 start, Vec2 end, const Curve* curve);
    void SetActive(bool active);
    void update(float deltaTime);

    void Describe(Fields& fields) override;

    bool IsActive = false;

private:
    float animationTime = 1.5f;
    const Curve* offsetCurve = nullptr;
    Vec2 from, to, randomOffset;
    float timer = 0;
};

// Sparks that fly from wherever the player has earned experience to the level bar.
class UILevelProgressEffect : public UIBase {
public:
    // Fewer start when too many are still on their way.
    void Emit(int number, Vec3 worldPosition);

    void Init() override;
    void Describe(Fields& fields) override;

private:
    void OnFrame(float dt) override;

    RectTransform* containerRt = nullptr;
    std::vector<CanvasParticle*> particlesCache;
    Curve offsetCurve;
};

}  // namespace Zorvane
