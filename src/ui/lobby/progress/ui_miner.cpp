#include "ui/lobby/progress/ui_miner.h"

#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/miner_manager.h"
#include "services/in_app_store.h"

namespace Zorvane {

static const ComponentType<UIMiner> componentType;

void UIMiner::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("paidContainer", paidContainer);
    fields.Required("unpaidContainer", unpaidContainer);
    fields.Required("claimReward", claimReward);
    fields.Required("rewardInChestField", rewardInChestField);
    fields.Required("timerField", timerField);
    fields.Required("chestHand", chestHand);
    fields.Required("progress", progress);
    fields.Required("chestImage", chestImage);
    fields.Required("chestSprites", chestSprites);
}

void UIMiner::Init() {
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct&) {
        if (Active()) updateUI();
    });
    claimReward->onClick.Subscribe(this, [this] {
        Core::MinerManager->Collect();
        updateUI();
    });
}

void UIMiner::Show() {
    UIBase::Show();
    updateUI();
}

void UIMiner::OnFrame(float dt) {
    if (updateTimer.Tick(dt)) updateUI();
}

void UIMiner::updateUI() {
    MinerManager& miner = *Core::MinerManager;
    miner.UpdateRestoreByType();
    const int64_t inside = miner.CrystalsInside();
    const bool digging = miner.IsActive();
    // A run whose time is up keeps its chest until what it dug is claimed, and only then is another one for sale.
    const bool chest = digging || inside > 0;
    paidContainer->SetActive(chest);
    unpaidContainer->SetActive(!chest);
    if (!chest) return;

    const MinerData& rules = Core::GameSettings->Miner;
    rewardInChestField->SetText(
        fmt::format("{}/{}", Utils::NumberWithSpacec(inside), Utils::NumberWithSpacec(rules.maxMinerChest)));
    chestHand->SetActive(inside == rules.maxMinerChest);
    progress->fillAmount = static_cast<float>(inside) / rules.maxMinerChest;
    chestImage->sprite = chestFor(inside);
    claimReward->interactable = inside > 0;

    // No gem comes after the run, so there is nothing to count down to.
    timerField->node->Parent()->SetActive(digging);
    const int64_t remaining = miner.UntilNextCrystal();
    const TimeLeft left(remaining);
    // Nothing is left of the period only when the miner's total keeps the next gem out of the chest.
    timerField->SetText(inside < rules.maxMinerChest && remaining > 0
                            ? fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds())
                            : Translate("full"));
}

Sprite UIMiner::chestFor(int64_t crystals) const {
    if (crystals <= 3) return chestSprites.front();
    const int fromTheEnd = crystals <= 13 ? 3 : crystals <= 20 ? 2 : 1;
    return chestSprites[std::max(0, static_cast<int>(chestSprites.size()) - fromTheEnd)];
}

}  // namespace Zorvane
