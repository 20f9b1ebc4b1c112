#pragma once

#include <vector>

#include "ui/ui_base.h"

namespace Zorvane {

class PerkItemUI;
struct PerkData;

// Three cards for each level that the player gains: perks, or on some levels the elements. The match goes on behind it.
class UIChoosePerk : public UIBase {
public:
    void Init() override;
    // Offers one choice, or queues it behind the one on screen.
    void Show() override;
    // Drops the queue too.
    void Hide() override;
    void HideWithoutReset() { UIBase::Hide(); }
    void ResetOrder();
    // Counts a level that was gained without a choice.
    void addFakeStep() { ++currentLevel; }

    void Describe(Fields& fields) override;

private:
    void OnFrame(float dt) override;

    void generateOffer();
    void revealTick();
    void showOnCard(size_t card, const PerkData& perk, bool real);
    void choose(int card);
    static void apply(const PerkData& perk, int card);

    std::vector<PerkItemUI*> perkItems;
    std::vector<const PerkData*> perksData;
    int64_t perkProgressId = 0;
    int currentLevel = 0;   // choices offered to that progress
    int upgradesOrder = 0;  // choices waiting
    bool isShowing = false;
    bool isGenerated = false;  // the cards have stopped spinning
    float waitTimer = 0;
    int iterationIndex = 0;
};

}  // namespace Zorvane
