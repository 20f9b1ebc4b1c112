#pragma once

#include "engine/canvas/control.h"

namespace Zorvane {

class RectTransform;

// Moves its content inside the content's parent: by dragging, with inertia and elastic edges, or by the mouse wheel.
// Content that is smaller than the view rests where its pivot says.
class ScrollView : public Component, public PointerListener {
public:
    // From 0 to 1 on each axis, 0 showing the left or the bottom end. Setting it stops any movement.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    void StopMovement() { velocity = Vec2(0); }

    bool Scrolls(int axis) const { return IsRunning() && !locked && (axis == 0 ? horizontal : vertical); }
    bool IsDragged() const { return dragged; }
    // For the input dispatcher. Distances are screen pixels.
    void BeginDrag() { dragged = true; }
    void Drag(Vec2 pixels);
    void EndDrag() { dragged = false; }
    void Wheel(float turns);

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnLateFrame(float dt) override;

    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool locked = false;  // the player cannot move it

private:
    // The values of the content's anchored position at its two ends; `min` shows the right or the top end.
    Rect Range() const;
    void SetPosition(int axis, float position);

    Vec2 velocity{0};
    Vec2 draggedThisFrame{0};
    bool dragged = false;
};

}  // namespace Zorvane
