#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

// Opens the game's community page, for a reward that is paid once.
class InstagramButton : public Component {
public:
    // Unless the page has been visited.
    void Show();

private:
    void OnCreate() override;
    void visit();
};

}  // namespace Zorvane
