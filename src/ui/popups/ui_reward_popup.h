#pragma once

#include <vector>

#include "data/reward.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Image;
class Text;

// Shows rewards that were granted, one at a time. Of those that wait, the newest comes first.
class UIRewardPopup : public UIBase {
public:
    using UIBase::Show;
    void Show(const Reward& reward);
    // Moves on to the next reward; hides only when none is waiting.
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void presentNext();

    Image* rewardImage = nullptr;
    Text* numberField = nullptr;
    Image* moneyIconImage = nullptr;
    Text* itemNameField = nullptr;
    Node* keyTip = nullptr;
    Image* leagueIcon = nullptr;
    Button* okBtn = nullptr;
    std::vector<Reward> rewardsToShow;
};

}  // namespace Zorvane
