/*
 * Runs the choice of a perk: draws an offer, spins the cards until it is revealed, and applies the
 * card that is clicked. Show settles the offer before the spin begins, OnFrame drives revealTick,
 * and `choose` ignores clicks until `isGenerated` says that the cards have stopped. Calls to Show
 * while a choice is open are counted in `upgradesOrder`, and `choose` works them off one by one by
 * calling Show again.
 */
#include "ui/match/ui_choose_perk.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/core.h"
#include "core/localization.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/base/random.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "profile/player_data.h"
#include "ui/lobby/heroes/perk_item_ui.h"
#include "ui/match/ui_game.h"
#include "ui/match/ui_input_tutorial.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UIChoosePerk> componentType;

// The cards spin like the reels of a slot machine, and stop from left to right.
constexpr float waitTime = 0.035f;
// Ticks count from 0, so the first card stops on the sixth tick, after 0.21 seconds at the
// earliest, and the last on the tenth. revealTick looks this up by card, so there may be no more
// cards than entries.
constexpr int kStoppingTicks[] = {5, 8, 9};

const PerksData& Perks() { return Core::GameData->Perks; }

}  // namespace

void UIChoosePerk::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("perkItems", perkItems);
}

void UIChoosePerk::Init() {
    for (int card = 0; card < std::ssize(perkItems); ++card)
        perkItems[card]->btn->onClick.Subscribe(this, [=, this] { choose(card); });
}

void UIChoosePerk::Show() {
    if (!GameCore::Me) return;
    const int64_t progressId = GameCore::Me->perksProgress->id;
    // `currentLevel` counts the offers made for one progress; another id starts the count again.
    if (std::exchange(perkProgressId, progressId) != progressId) currentLevel = 0;
    if (isShowing) {
        // The waiting offer is not drawn yet, so it will be based on the progress as it stands
        // after the current choice.
        ++upgradesOrder;
        return;
    }
    init();
    isShowing = true;
    isGenerated = false;
    iterationIndex = 0;
    generateOffer();
    UIBase::Show();
    for (size_t card = 0; card < perkItems.size(); ++card) showOnCard(card, *Random.Pick(Perks().GamePerks), false);
}

void UIChoosePerk::Hide() {
    UIBase::Hide();
    ResetOrder();
}

// Waiting choices are dropped along with the open one, which is why `choose` goes through
// HideWithoutReset while some are left.
void UIChoosePerk::ResetOrder() {
    isShowing = false;
    upgradesOrder = 0;
}

void UIChoosePerk::generateOffer() {
    // The level is raised within the call, so the first offer after a reset is checked as level 1.
    const bool elements = std::ranges::count(Core::GameSettings->ElementsLevels, ++currentLevel) > 0;
    perksData.assign(perkItems.size(), nullptr);
    for (int card = 0; card < std::ssize(perksData); ++card) {
        // An element offer goes by the card's position. A random draw is handed the cards filled
        // so far, with null for those still to come.
        perksData[card] =
            elements ? Perks().GetElement(card) : Perks().GetRandomPerk(*GameCore::Me->perksProgress, perksData);
    }
}

void UIChoosePerk::OnFrame(float dt) {
    if (isGenerated || (waitTimer += dt) < waitTime) return;
    waitTimer = 0;
    revealTick();
}

void UIChoosePerk::revealTick() {
    for (size_t card = 0; card < perkItems.size(); ++card) {
        if (iterationIndex < kStoppingTicks[card]) showOnCard(card, *Random.Pick(Perks().GamePerks), false);
        // This happens on one tick for each card; on later ticks a stopped card is left alone
        // while the others spin on.
        if (iterationIndex == kStoppingTicks[card]) showOnCard(card, *perksData[card], true);
    }
    Core::Audio->PlayUI(AudioManager::UISoundType::Click);
    // The index is compared before it is raised: tick 9 stops the last card and opens the choice
    // at once.
    isGenerated = iterationIndex++ == std::ranges::max(kStoppingTicks);
}

void UIChoosePerk::showOnCard(size_t card, const PerkData& perk, bool real) {
    PerkItemUI& item = *perkItems[card];
    item.iconImg->sprite = perk.icon;
    item.bgImg->sprite = perk.bg;
    item.elementParticles->node->SetActive(Perks().IsElement(perk.type));
    // The title stays hidden during the spin, and appears with the perk that is really on offer.
    item.titleFld->SetEnabled(real);
    if (real) item.titleFld->SetText(Translate(perk.title));
}

void UIChoosePerk::choose(int card) {
    if (!isGenerated || !GameCore::Me) return;
    // Both flags drop first: a second click is then ignored, and the next Show opens a new offer
    // instead of adding to the queue.
    isShowing = isGenerated = false;
    apply(*perksData[card], card);
    if (upgradesOrder <= 0) return Hide();

    HideWithoutReset();
    Core::WaitBefore(0.1f, Guarded(this, [this] {
                         // The fighter may have died or the queue been emptied during the wait, so
                         // both are checked again. If another Show has opened the window by then,
                         // the decrement here and the increment in Show cancel out, and the entry
                         // stays queued.
                         if (upgradesOrder <= 0 || !GameCore::Me || GameCore::Me->isDead()) return;
                         --upgradesOrder;
                         Show();
                     }));
}

void UIChoosePerk::apply(const PerkData& perk, int card) {
    PerksProgress& progress = *GameCore::Me->perksProgress;
    // Read before Upgrade, since the animation is given the old value next to the new one.
    const std::string valueFrom = progress.GetValueForUI(perk.type, GameCore::Me);
    progress.Upgrade(perk.type, true);
    Core::UI->battle->ShowPerkAnimation(perk.type, valueFrom, progress.GetValueForUI(perk.type, GameCore::Me));
    if (GameCore::TutorialGame) Core::UI->inputTutorial->FinishElementsStep();
    if (!Perks().IsElement(perk.type)) return;

    // The elements are read after Upgrade, so the one just chosen belongs to the progress by now.
    Core::UI->battle->NewElementAnimation(progress.GetElements(), card, &perk);
    if (const SpellData* spell = progress.Spell()) Core::Player->Balance().SpellBook.UnlockSpell(spell->stringId);
}

}  // namespace Zorvane
