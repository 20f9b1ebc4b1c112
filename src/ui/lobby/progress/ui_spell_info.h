/*
 * Declares the page of a single spell, which is opened with that spell's data and keeps pointing
 * at it for its progress and rewards.
 */
#pragma once

#include "engine/render/sprite.h"
#include "ui/ui_base.h"

namespace Zorvane {

class Button;
class Image;
class Text;
struct SpellData;

// A spell's page: its level, the kills towards the next, and the reward for each.
class UISpellInfo : public UIBase {
public:
    using UIBase::Show;
    // The using line above keeps the inherited Show visible beside this overload.
    void Show(const SpellData& data);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    bool isRewardDue() const;
    void showProgress();
    void showReward();
    void takeReward(int multiplier);

    Image* icon = nullptr;
    Text* title = nullptr;
    Text* desc = nullptr;
    // Lit from the first one on, as many as the level reached.
    std::vector<Image*> stars;
    Sprite activeStar, inactiveStar;
    Node* progressContainer = nullptr;
    Image* progress = nullptr;
    Text* progressText = nullptr;
    Node* rewardLabel = nullptr;
    Node* rewardContainer = nullptr;
    Text* rewardValue1 = nullptr;
    Text* rewardValue2 = nullptr;
    Text* adsRewardValue = nullptr;
    Button* getRewardBtn = nullptr;
    Button* getAdsRewardBtn = nullptr;
    // Not owned. Null until the first Show with a spell, and the data must outlive its use here.
    const SpellData* target = nullptr;
};

}  // namespace Zorvane
