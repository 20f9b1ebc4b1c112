#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Overlay;

// At the top, a screen 720 units high and as wide as the display makes it. Nested, it can hide its branch by being
// disabled, or lift it over the rest and out of any mask by overriding the sorting.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    void Describe(Fields& fields) override;

    bool overrideSorting = false;
    int sortingOrder = 0;
};

class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksTaps = true;
};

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
// The labels that can be seen, without their tags.
std::vector<std::string> VisibleTexts();

}  // namespace Canvases
}  // namespace Zorvane
