#pragma once

#include <memory>
#include <vector>

#include "match/run_reward.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Text;

// The end of a run: what it earned, an ad to multiply that, and the ways on.
class UIGameRewardsArena : public UIBase {
public:
    // Shows what the last run was paid when it ended; the deal for an ad is offered once however often it is shown.
    void Show() override;

    void Init() override;
    void Describe(Fields& fields) override;

private:
    struct RewardFields {
        void Show(const MatchReward& reward) const;

        Text *soft{}, *exp{}, *portal{};
    };

    void showFigures(const RunReward& run);
    Routine offerWaysOn();

    void takeAdsRewards();

    void hideWaysOn();
    void updateBtns();
    void updateEnergyColor();
    void rebuildLayouts();
    static void goHome();
    static void restart();
    static void goToNewWorld();
    static void openChest();

    Button *btnWatchAds{}, *btnHome{}, *btnRestart{}, *btnNewWorldUnlocked{}, *btnOpenChestSoft{}, *btnOpenChestHard{};
    RewardFields baseFields, adFields;
    Text *timeValueField{}, *killsValueField{}, *levelValueField{}, *skinsBonusValueField{}, *getXField{},
        *energyForRestartField{};
    Node* victoryTitle = nullptr;
    std::vector<Node*> layoutsToUpdate;

    std::shared_ptr<const RunReward> shownRun;
    MatchReward reward;
    bool adsCollected = false;
    bool levelUp = false;
    bool firstLevelUp = false;
};

}  // namespace Zorvane
