#pragma once

#include "engine/render/sprite.h"
#include "ui/timing.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Image;
class Text;

// Sells the miner, and hands over what it has dug.
class UIMiner : public UIBase {
public:
    void Init() override;
    void Show() override;
    void updateUI();

    void Describe(Fields& fields) override;

private:
    void OnFrame(float dt) override;
    Sprite chestFor(int64_t crystals) const;

    Node* paidContainer = nullptr;
    Node* unpaidContainer = nullptr;
    Button* claimReward = nullptr;
    Text* rewardInChestField = nullptr;
    Text* timerField = nullptr;
    Node* chestHand = nullptr;
    Image* progress = nullptr;
    Image* chestImage = nullptr;
    std::vector<Sprite> chestSprites;  // from empty to full
    Interval updateTimer;
};

}  // namespace Zorvane
