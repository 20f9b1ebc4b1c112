/*
 * Turns a node's place, axes and scale into one quad of the draw list, turned towards the camera
 * or kept in a plane of the node.
 */
#include "engine/render/world_sprite.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace Zorvane {

static const ComponentType<WorldSprite> componentType;

// Half the diagonal covers the rectangle however it is turned: a size of 3 by 4 gives a radius of
// 2.5.
Sphere WorldSprite::Bounds() const { return Sphere{{}, glm::length(size) / 2}.Transformed(node->WorldMatrix()); }

void WorldSprite::Draw(DrawList& list) const {
    // An empty sprite would otherwise show as a plain white rectangle.
    if (!sprite || color.a <= 0) return;
    const Mat4& world = node->WorldMatrix();
    Vec3 right = world[0];
    Vec3 up = world[facing == Facing::Flat ? 2 : 1];
    if (facing == Facing::Camera) {
        // Only the lengths of the node's axes count here, so its scale still applies but its
        // rotation does not.
        right = list.view.axes[0] * glm::length(right);
        up = list.view.axes[1] * glm::length(up);
    }
    const auto corners = DrawList::Rectangle(world[3], right, up, size, angle, color);
    list.quads.push_back({sprite, corners, additive, order});
}

float* WorldSprite::AnimatedProperty(std::string_view name) {
    return name == "alpha" ? &color.a : name == "angle" ? &angle : nullptr;
}

void WorldSprite::Describe(Fields& fields) {
    fields.Optional("sprite", sprite);
    fields.Optional("size", size);
    fields.Optional("color", color);
    fields.Optional("facing", facing);
    fields.Optional("angle", angle);
    fields.Optional("additive", additive);
    fields.Optional("order", order);
}

}  // namespace Zorvane
