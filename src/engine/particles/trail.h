#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Zorvane {

// A fading ribbon along the path that its node has taken. The sprite's top is at the head.
class Trail : public Renderer {
public:
    void Clear() { points.clear(); }
    // Leads the ribbon through a place where its node is not seen on any frame.
    void AddPoint(Vec3 position) { points.push_back({position, 0}); }

    Sphere Bounds() const override;
    void Draw(DrawList& list) const override;
    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnLateFrame(float dt) override;

    Sprite sprite;
    float life = 0.3f;
    float width = 0.4f;
    Curve taper{{{0, 1}, {1, 0}}};  // the share of the width, from head to tail
    std::vector<Color> colors;      // from head to tail
    bool additive = false;
    int order = 0;

private:
    struct Point {
        Vec3 position;
        float age;  // from 0 to 1
    };

    std::vector<Point> points;  // the head last
};

}  // namespace Zorvane
