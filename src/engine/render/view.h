#pragma once

#include "engine/render/mesh.h"

namespace Zorvane {

// What a camera sees at one moment, on a picture of a given size.
struct View {
    static constexpr float kFar = 250;

    // x and y from 0 to 1 across the picture; z is the distance ahead.
    Vec3 ToViewport(Vec3 point) const;
    bool Sees(Sphere sphere) const;
    float PixelsPerUnit(Vec3 point) const;
    Mat4 WorldToClip() const;

    Vec3 position{0};
    glm::mat3 axes{1};  // right, up, forward
    bool orthographic = true;
    float halfHeight = 1;  // in perspective, at a distance of 1
    Vec2 pixels{1};

private:
    Vec3 ToLocal(Vec3 point) const { return (point - position) * axes; }
    Vec2 HalfSize() const { return {halfHeight * pixels.x / pixels.y, halfHeight}; }
    Vec2 HalfSizeAt(float distance) const;
};

}  // namespace Zorvane
