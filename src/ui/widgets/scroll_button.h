#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Zorvane {

class ScrollView;
class Text;

// One of a row of tabs that each glide a horizontal scroll view to their own place, and light up while it is there.
class ScrollButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLateFrame(float dt) override;

    void glide(float dt);

    ScrollView* scroll = nullptr;
    float position = 0;
    std::vector<ScrollButton*> allbtns;
    Text* textField = nullptr;
    bool isActive = false;
};

}  // namespace Zorvane
