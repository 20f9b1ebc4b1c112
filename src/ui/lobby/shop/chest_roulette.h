#pragma once

#include "data/price.h"
#include "engine/scene/component.h"

namespace Zorvane {

class RectTransform;

// A strip of things that a chest may hold, running from left to right for ever.
class ChestRoulette : public Component {
public:
    void Fill(MoneyType type);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame(float dt) override;
    void showPreview(Node& view) const;

    std::vector<Node*> rouletItems;  // each a background, with its icon on the first child
    std::vector<float> startPositions;
    MoneyType chestType = MoneyType::Key1;
    float animationLength = 4;
    float width = 700;
    float rulletAnimationTimer = 0;
};

}  // namespace Zorvane
