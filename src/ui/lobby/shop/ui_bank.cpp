/*
 * Prepares the shop each time it opens: clears the last tutorial, decides whether to point at a
 * chest, refreshes the offers and scrolls to the section that the UI state asks for. Scrolling and
 * the full tutorial are finished by delayed calls, after Show() has returned. SetActiveTutorial()
 * is the one switch for the guided mode, and the chest item and the opening screen use it too, to
 * end that mode.
 */
#include "ui/lobby/shop/ui_bank.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "services/in_app_store.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/home/ui_money_buttons.h"
#include "ui/lobby/offers/offer_button.h"
#include "ui/ui_back.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UIBank> componentType;

constexpr std::string_view kStarterPack = "starterpack1";
constexpr float kScrollDelay = 0.1f;
constexpr int kGuidedChests = 3;
constexpr int kTutorialSortingOrder = 10;

// Places along the strip, from 0 at the start to 1 at the end. A state without a place leaves the
// strip where it is.
std::optional<float> SectionOf(UIState state) {
    switch (state) {
        case UIState::Bank: return 0;
        case UIState::BankHard: return 0.7f;
        case UIState::BankSoft:
        case UIState::BankEnergy: return 1;
        default: return std::nullopt;
    }
}

}  // namespace

void UIBank::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("scrollRect", scrollRect);
    fields.Required("starterPackContainer", starterPackContainer);
    fields.Required("energyContainer", energyContainer);
    fields.Required("heroOffer", heroOffer);
    fields.Required("skinWepOfferTemplate", skinWepOfferTemplate);
    fields.Required("equipOfferTemplate", equipOfferTemplate);
    fields.Required("tutorialOverlay", tutorialOverlay);
    fields.Required("chestCnvForTutorial", chestCnvForTutorial);
    fields.Required("chestHandTutorial", chestHandTutorial);
}

void UIBank::Init() {
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct&) { updateStarterPack(); });
    skinWepOfferTemplate->SetActive(false);
    equipOfferTemplate->SetActive(false);
}

bool UIBank::HasFirstChestWaiting() {
    // Given a key, a count of 2 opened chests still qualifies and a count of 3 no longer does.
    return Core::Player->EnoughMoney(MoneyType::Key1, 1) && Core::Player->Stats().Chest1Opened < kGuidedChests;
}

void UIBank::Show() {
    if (Active()) return;
    // Comes before pointAtChest(), because it hides the hand as well and would undo what that call
    // shows.
    SetActiveTutorial(false);
    pointAtChest();
    updateStarterPack();
    energyContainer->SetActive(Core::GameSettings->Energy.EnableEnergy);
    const bool storeReady = Core::Store->IsReady();
    if (storeReady) heroOffer->InitAsHeroOffer();
    // UpdateHeroOffer() is not called before the store is ready; until then the offer stays
    // hidden.
    heroOffer->node->SetActive(storeReady && heroOffer->UpdateHeroOffer());
    UIBase::Show();
    scrollToSection();
}

void UIBank::Hide() {
    UIBase::Hide();
    // Leaving the shop moves a running equipment tutorial on to its lobby step.
    if (Core::UI && Core::UI->EquipTutorial->IsActive) Core::UI->EquipTutorial->TriggerLobbyAfterChestTutorial();
}

// Any place but the start has to wait for the strip to be laid out.
void UIBank::scrollToSection() {
    const std::optional<float> position = SectionOf(Core::UI->state());
    if (!position) return;
    auto scroll = Guarded(this, [this, position] { scrollRect->SetHorizontalPosition(*position); });
    // The start is applied at once and again after the delay, the other sections only after it.
    // The position was copied above, so a later change of state does not alter the pending scroll.
    if (Core::UI->state() == UIState::Bank) scroll();
    Core::WaitBefore(kScrollDelay, scroll);
}

void UIBank::pointAtChest() {
    if (!HasFirstChestWaiting()) return;
    // Outside the equipment tutorial the hand appears alone, for each of the first three chests.
    // Within it only the very first chest gets the guided mode, and the next ones get no pointer
    // at all.
    if (!Core::UI->EquipTutorial->IsActive) return chestHandTutorial->SetActive(true);
    if (Core::Player->Stats().Chest1Opened > 0) return;
    // The change of state that is under way has yet to show the bars that the tutorial hides.
    Core::WaitFrameBefore(1, Guarded(this, [this] {
                              // The shop may have been closed during that frame, and switching the
                              // mode on then would take the back and money buttons away from
                              // another screen.
                              if (Active()) SetActiveTutorial(true);
                          }));
}

void UIBank::updateStarterPack() {
    starterPackContainer->SetActive(!Core::Player->Stats().IsProductPurchased(kStarterPack));
}

void UIBank::SetActiveTutorial(bool value) {
    tutorialOverlay->SetActive(value);
    chestHandTutorial->SetActive(value);
    chestCnvForTutorial->overrideSorting = value;
    chestCnvForTutorial->sortingOrder = value ? kTutorialSortingOrder : 0;
    scrollRect->locked = value;
    Core::UI->back->SetActive(!value);
    Core::UI->moneyButtons->SetActive(!value);
}

}  // namespace Zorvane
