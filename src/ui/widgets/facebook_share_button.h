#pragma once

#include "data/reward.h"
#include "engine/scene/component.h"

namespace Zorvane {

class Button;

// A button that promises a reward for sharing the game.
class FacebookShareButton : public Component {
public:
    // The reward is a hero whom the player has.
    bool AlreadyTaken() const;

    void Describe(Fields& fields) override;

    Button* shareBtn = nullptr;
    Reward reward;
};

}  // namespace Zorvane
