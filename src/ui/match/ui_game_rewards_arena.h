#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/match/match_reward.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Text;

// The end of a run: what it earned, an ad to multiply that, and the ways on.
class UIGameRewardsArena : public UIBase {
public:
    // Grants the last match's rewards, once however often it is shown.
    void Show() override;

    void Init() override;
    void Describe(Fields& fields) override;

private:
    struct RewardFields {
        void Show(const MatchReward& reward) const;

        Text *soft{}, *exp{}, *portal{};
    };

    void computeRewards(const CharacterStats& stats);
    void showFigures(const CharacterStats& stats);
    static void report(const CharacterStats& stats);
    Routine offerWaysOn();

    void takeRewards();
    void takeAdsRewards();
    void grant(const MatchReward& amounts, std::string_view item);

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

    std::shared_ptr<const CharacterStats> rewardedMatch;
    MatchReward reward;
    float goldBonus = 1;
    bool collected = false;
    bool adsCollected = false;
    bool levelUp = false;
    bool firstLevelUp = false;
};

}  // namespace Zorvane
