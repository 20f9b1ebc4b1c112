/*
 * Measures world points along a camera's axes and compares them with HalfSizeAt, the world size
 * from the picture's middle to its edges at a distance, to place, cull and scale things.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvane {
namespace {

constexpr float kPerspectiveNear = 0.3f;
// Tall things close to a camera that looks down must not be cut open.
constexpr float kOrthographicNear = -20;

}  // namespace

Vec2 View::HalfSizeAt(float distance) const {
    // The floor of 1e-4 prevents a division by zero at the camera itself. Points behind it count
    // by their distance, so ToViewport does not mirror them; their z stays negative.
    return orthographic ? HalfSize() : HalfSize() * std::max(std::abs(distance), 1e-4f);
}

Vec3 View::ToViewport(Vec3 point) const {
    const Vec3 local = ToLocal(point);
    return {Vec2(local) / HalfSizeAt(local.z) * 0.5f + 0.5f, local.z};
}

bool View::Sees(Sphere sphere) const {
    const Vec3 local = ToLocal(sphere.center);
    const float near = orthographic ? kOrthographicNear : kPerspectiveNear;
    if (local.z + sphere.radius < near || local.z - sphere.radius > kFar) return false;
    // The sides of a perspective view lean, so a sphere touches them from farther out than its
    // radius: at a half size of 1, by a factor of about 1.41.
    const Vec2 slant = orthographic ? Vec2(1) : glm::sqrt(1.0f + HalfSize() * HalfSize());
    const Vec2 reach = HalfSizeAt(local.z) + slant * sphere.radius;
    return std::abs(local.x) <= reach.x && std::abs(local.y) <= reach.y;
}

float View::PixelsPerUnit(Vec3 point) const { return pixels.y * 0.5f / HalfSizeAt(ToLocal(point).z).y; }

Mat4 View::WorldToClip() const {
    const Vec2 half = HalfSize();
    const float lens = 2 * std::atan(halfHeight);
    const Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, kOrthographicNear, kFar)
                                         : glm::perspective(lens, pixels.x / pixels.y, kPerspectiveNear, kFar);
    // The transpose undoes the turn as long as the axes are perpendicular and of unit length. The
    // move by -position acts on a point first.
    return glm::translate(projection * Mat4(glm::transpose(axes)), -position);
}

}  // namespace Zorvane
