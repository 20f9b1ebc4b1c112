#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

// A component that also derives from this catches the touches that begin on its node's rectangle. Positions are screen
// pixels. Every listener on the node hears them, for as long as it is running.
class PointerListener {
public:
    virtual void OnPointerDown(Vec2 /*position*/) {}
    virtual void OnPointerMove(Vec2 /*position*/) {}
    // It is no tap when the finger lifted over something else, or a scroll view took it over.
    virtual void OnPointerUp(bool /*isTap*/) {}
    // Whether a drag stays with it inside a scroll view.
    virtual bool KeepsDrags() const { return false; }

protected:
    ~PointerListener() = default;
};

// What the player operates. It presses down under a finger, and greys out when it is not interactable.
class Control : public Component, public PointerListener {
public:
    bool IsPressed() const { return fingers > 0 && interactable; }

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(bool isTap) override;

    bool interactable = true;
    bool feedback = true;  // when false, it always looks the same
    float pressedScale = 0.94f;

protected:
    virtual void OnPressChanged() {}
    virtual void OnTap() {}

private:
    void SetFingers(int count);

    Node* face = nullptr;  // sinks while it is pressed
    float pressDepth = 5;
    int fingers = 0;
};

}  // namespace Zorvane
