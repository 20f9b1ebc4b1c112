/*
 * Scrolls by changing the content's anchoredPosition between the two ends that Range works out
 * afresh each time. Drag moves the content at once and adds up the distance, which OnLateFrame
 * turns into a velocity while the finger is down. After the release OnLateFrame spends that
 * velocity and springs the content back from beyond its ends. The wheel and SetPosition jump and
 * cancel any movement.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/placement.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

const ComponentType<ScrollView> componentType;

// Rates of exponential change, per second.
constexpr float kFriction = 3;
// Applies past an end: a tenth of a second leaves 5% of the speed there, against 74% inside.
constexpr float kEdgeFriction = 30;
constexpr float kSpring = 14;
constexpr float kFingerTracking = 25;

constexpr float kStretch = 40;  // pulled this far past an end, the content follows the finger at half its speed
// Exponential decay never reaches zero, so slower speeds, in units per second, and shorter
// distances past an end count as rest.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
constexpr float kWheelStep = 90;

// The share left after dt. Two half steps multiply to the same as one whole step, so the motion
// hardly depends on the frame rate.
float Decay(float rate, float dt) { return std::exp(-rate * dt); }

}  // namespace

Rect ScrollView::Range() const {
    const Vec2 view = Placement::Of(content->node->Parent()).size;
    const Rect box = content->RectIn(view);
    const Vec2 spare = view - box.Size();
    // The position that puts the box's lower left corner on the view's, whatever the current
    // scroll. Content 1000 high in a view of 400 has a spare of -600, so it ranges from flush -
    // 600 to flush. Content 300 high has 100 to spare, and with a centred pivot both ends lie 50
    // up.
    const Vec2 flush = content->anchoredPosition - box.min + glm::max(spare, 0.0f) * content->pivot;
    return {flush + glm::min(spare, 0.0f), flush};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    Vec2 position(0);
    for (int axis : {0, 1}) {
        const float length = range.Size()[axis];
        if (length > 0) position[axis] = (range.max[axis] - content->anchoredPosition[axis]) / length;
    }
    return position;
}

void ScrollView::SetPosition(int axis, float position) {
    if (!std::isfinite(position)) return;
    // Range needs the content's final size, which a layout may not have set yet in this frame.
    Layout::Rebuild(*content->node);
    const Rect range = Range();
    content->anchoredPosition[axis] = glm::mix(range.max[axis], range.min[axis], position);
    StopMovement();
}

void ScrollView::Drag(Vec2 pixels) {
    const Placement view = Placement::Of(content->node->Parent());
    // Adding the origin, which ToLocal takes away again, converts a distance instead of a point.
    const Vec2 shift = view.ToLocal(view.origin + pixels);
    const Rect range = Range();
    const Vec2 past = content->anchoredPosition - glm::clamp(content->anchoredPosition, range.min, range.max);
    for (int axis : {0, 1}) {
        if (!Scrolls(axis) || !std::isfinite(shift[axis])) continue;
        const float moved = shift[axis] / (1 + std::abs(past[axis]) / kStretch);
        content->anchoredPosition[axis] += moved;
        draggedThisFrame[axis] += moved;
    }
}

void ScrollView::Wheel(float turns) {
    const int axis = vertical ? 1 : 0;
    const Rect range = Range();
    float& position = content->anchoredPosition[axis];
    // Positive turns go towards the top or the left end. The clamp leaves nothing for the spring
    // to pull back.
    position = glm::clamp(position + (vertical ? -turns : turns) * kWheelStep, range.min[axis], range.max[axis]);
    StopMovement();
}

void ScrollView::OnLateFrame(float dt) {
    const Vec2 pulled = std::exchange(draggedThisFrame, Vec2(0));
    if (dt <= 0) return;
    if (dragged) {
        // Smooths the finger's speed: at 60 frames per second about a third of the new speed
        // enters each frame, so a finger that rests before it lifts leaves little inertia.
        velocity = glm::mix(pulled / dt, velocity, Decay(kFingerTracking, dt));
        return;
    }
    if (locked) StopMovement();

    const Rect range = Range();
    for (int axis : {0, 1}) {
        // Tests the axis flags and not Scrolls, so that locked content still springs back to its
        // range.
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float& position = content->anchoredPosition[axis];
        position += velocity[axis] * dt;
        const float inside = glm::clamp(position, range.min[axis], range.max[axis]);
        const float past = (position - inside) * Decay(kSpring, dt);
        position = std::abs(past) < kRestDistance ? inside : inside + past;
        velocity[axis] *= Decay(past == 0 ? kFriction : kEdgeFriction, dt);
        if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
    }
}

void ScrollView::OnDisable() {
    EndDrag();
    StopMovement();
}

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
}

}  // namespace Zorvane
