/*
 * Takes a card from lying face down to turned over. SetReward comes first: it stores the hero,
 * puts the back on top and starts the delayed entrance. Open then swaps the back for the face and
 * reports to the portal screen. The state lives partly in the nodes: an active back means
 * unopened, and an active newHero means the reward was an unlock.
 */
#include "ui/lobby/heroes/portal_card_ui.h"

#include "core/audio_manager.h"
#include "core/core.h"
#include "data/game_data.h"
#include "engine/animation/animation.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "ui/lobby/heroes/quality_look.h"
#include "ui/lobby/heroes/ui_skins_portal.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<PortalCardUI> componentType;

constexpr float kSecondsBetweenCards = 0.15f;

void PortalCardUI::Describe(Fields& fields) {
    fields.Required("openBtn", openBtn);
    fields.Required("newHero", newHero);
    fields.Required("heroNameField", heroNameField);
    fields.Required("heroIcon", heroIcon);
    fields.Required("bgImage", bgImage);
    fields.Required("closed", closed);
    fields.Required("fadeIn", fadeIn);
    fields.Required("qualityParticles", qualityParticles);
    fields.Required("openParticles", openParticles);
    fields.Required("closedContainer", closedContainer);
}

void PortalCardUI::OnCreate() { openBtn->onClick.Subscribe(this, &PortalCardUI::Open); }

void PortalCardUI::SetReward(const Reward& reward) {
    skinData = &Core::GameData->GetSkin(reward.valueInt);
    closed->SetActive(true);
    closedContainer->SetActive(false);
    heroIcon->sprite = skinData->icon;
    heroNameField->SetText(skinData->skinName());
    newHero->SetActive(reward.type == RewardType::SkinUnlock);
    bgImage->sprite = QualityLook::Background(skinData->quality);
    QualityLook::Pick(qualityParticles, skinData->quality);
    // Open lights one of these, so a card that is dealt again has to start with all of them off.
    for (Node* burst : openParticles) burst->SetActive(false);
    StartRoutine(appear());
}

Routine PortalCardUI::appear() {
    const auto& siblings = node->Parent()->Children();
    // The place among the parent's children sets the delay: the first card does not wait, and the
    // one at index 4 waits 0.6 seconds. Hidden siblings count too.
    const auto place = std::ranges::find(siblings, node) - siblings.begin();
    fadeIn->Play("portal card default");
    co_await Seconds(static_cast<float>(place) * kSecondsBetweenCards);
    // The card may have stopped running during the wait, and then the portal must not be told that
    // it appeared.
    if (!IsRunning()) co_return;
    Core::UI->skinsPortal->OnSpawnCard();
    fadeIn->Play("card portal fade in");
}

void PortalCardUI::Open() {
    // Without the second test, another tap would report the same card to the portal twice.
    if (!skinData || !closed->IsActive()) return;
    closed->SetActive(false);
    closedContainer->SetActive(true);
    Core::UI->skinsPortal->cardOpened();
    QualityLook::Pick(openParticles, skinData->quality);
    if (newHero->IsActive()) Core::Audio->PlayUI(AudioManager::UISoundType::Reward);
}

}  // namespace Zorvane
