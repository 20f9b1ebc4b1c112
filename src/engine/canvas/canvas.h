#pragma once

#include <string>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Overlay;
class Text;

// At the top, a screen 720 units high and as wide as the display makes it. Nested, it can hide its branch by being
// disabled, or lift it over the rest and out of any mask by overriding the sorting.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    // In the order in which they were enabled.
    static const std::vector<Canvas*>& Running() { return running; }
    // Whether a disabled canvas on or above the node hides it.
    static bool Hides(const Node& node);
    bool IsTop() const;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { running.push_back(this); }
    void OnDisable() override { std::erase(running, this); }

    bool overrideSorting = false;
    int sortingOrder = 0;

private:
    static inline std::vector<Canvas*> running;
};

// Fades or locks its node and all below it.
class CanvasGroup : public Component, public Animated {
public:
    void Describe(Fields& fields) override;
    float* AnimatedProperty(std::string_view name) override { return name == "alpha" ? &alpha : nullptr; }

    float alpha = 1;
    bool interactable = true;
    bool blocksTaps = true;  // when false, touches pass through
};

// What is below it is seen and touched only inside the upright box around its rectangle.
class Mask : public Component {};

// Marks an opaque picture. While that fills the screen at full strength, nothing behind it is drawn.
class Curtain : public Component {};

// All the running canvases together.
namespace Canvases {

// Hands this frame's touches and keys to the widgets. A touch goes to the topmost thing under it.
void DispatchInput();
void UpdateLayout();
void Draw(Overlay& overlay);

struct Control {
    Node* node;
    Vec2 center;  // pixels
};
// The buttons, toggles, sliders and input fields that a touch at their centre would reach now.
std::vector<Control> ReachableControls();
std::vector<Text*> VisibleLabels();
// What those labels say, without their tags.
std::vector<std::string> VisibleTexts();

}  // namespace Canvases
}  // namespace Zorvane
