#pragma once

#include "engine/scene/component.h"

namespace Zorvane {

class Image;
class Text;

// One row of the leaderboards, which their screen fills in.
class LeaderboardItem : public Component {
public:
    void Describe(Fields& fields) override;

    Text* nameField = nullptr;
    Image* countyImage = nullptr;
    Image* weaponImage = nullptr;
    Text* rankField = nullptr;
    Image* onlineImage = nullptr;
    Image* bgImage = nullptr;
    Image* bgMineImage = nullptr;
    Text* placeField = nullptr;
};

}  // namespace Zorvane
