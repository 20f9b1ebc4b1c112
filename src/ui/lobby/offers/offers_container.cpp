/*
 * Rotates the lobby's offer tiles, at most one visible at a time, and opens the hero offer by
 * itself when the lobby is free. Enabling, the frame timer, the arrows and a purchase all lead to
 * ShowNext, which asks the tiles in turn whether they have something to offer. Init must run
 * before a tile can show, since it fills the list that ShowNext walks. TriggerFirstShow is
 * separate: it starts a routine that waits for a clear lobby and then clicks the hero tile.
 */
#include "ui/lobby/offers/offers_container.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "profile/player_data.h"
#include "services/in_app_store.h"
#include "ui/lobby/equipment/equip_tutorial.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/lobby/offers/offer_button.h"
#include "ui/lobby/offers/offer_terms.h"
#include "ui/lobby/offers/ui_developer_message.h"
#include "ui/lobby/offers/ui_hero_upgrade_offer.h"
#include "ui/lobby/shop/ui_open_case.h"
#include "ui/match/ui_game.h"
#include "ui/match/ui_game_rewards_arena.h"
#include "ui/popups/ui_reward_popup.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<OffersContainer> componentType;

constexpr float kSecondsPerOffer = 10;
constexpr float kSecondsBetweenPopups = 120;
constexpr float kLobbyPollSeconds = 0.1f;
constexpr std::string_view kWinterSetting = "offer_agressive_winter";

bool LobbyIsClear() {
    const UICore& ui = *Core::UI;
    const UIBase* inTheWay[] = {ui.rewardPopup, ui.openCase, ui.battle, ui.gameRewardsArena, ui.heroUpgradeOffer};
    return ui.lobby->Active() && std::ranges::none_of(inTheWay, &UIBase::Active);
}

}  // namespace

void OffersContainer::Describe(Fields& fields) {
    fields.Required("btnTemplate", btnTemplate);
    fields.Required("heroOfferBtn", heroOfferBtn);
    fields.Required("offerNoAds", offerNoAds);
    fields.Required("nextOfferBtn", nextOfferBtn);
    fields.Required("prevOfferBtn", prevOfferBtn);
    fields.Optional("waitingForOfferShow", waitingForOfferShow);
}

void OffersContainer::Init() {
    // The order matters: ShowNext takes index 0 for the end of ads and any other index for the
    // hero.
    allOffers = {offerNoAds->node, heroOfferBtn->node};
    heroOfferBtn->InitAsHeroOffer();
    btnTemplate->node->SetActive(false);
    showOnly(nullptr);

    nextOfferBtn->onClick.Subscribe(this, [this] { ShowNext(1, 0); });
    prevOfferBtn->onClick.Subscribe(this, [this] { ShowNext(-1, 0); });
    offerNoAds->onClick.Subscribe(this, [] { Core::UI->developerMessage->Show(); });
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct&) { advance(); });
}

bool OffersContainer::noAdsHasToBeShown() { return !Core::FirstLaunch && !Core::Player->Balance().NoAds; }
bool OffersContainer::winterOfferHasBeenShowAgressive() { return DeviceSettings::Has(kWinterSetting); }

void OffersContainer::SetWinterOfferHasBeenShowAgressive(bool shown) {
    // Only the key's presence is read, so false removes it instead of storing 0.
    shown ? DeviceSettings::SetInt(kWinterSetting, 1) : DeviceSettings::Remove(kWinterSetting);
}

void OffersContainer::OnFrame(float dt) {
    updateTimer += dt;
    if (updateTimer > kSecondsPerOffer && hasMultipleOffers) advance();
}

void OffersContainer::advance() {
    // ShowNext leaves the arrows alone when it finds nothing to show, so they are refreshed here
    // as well.
    ShowNext(1, 0);
    updateOffersSwitchers();
}

void OffersContainer::ShowNext(int direction, int tryNumber) {
    // Every move restarts the clock, so a tile picked with an arrow also gets its full ten
    // seconds.
    updateTimer = 0;
    const int count = static_cast<int>(allOffers.size());
    // With two tiles and tryNumber 0 there are up to three tries, so the search can come back to
    // the current tile and keep it when it is the only one on offer. An empty list skips the loop
    // and its division by count.
    for (; count > 0 && tryNumber <= count && OfferTerms::StoreIsReady(); ++tryNumber) {
        // Adding count keeps the index from going negative: from 0 with direction -1 and two
        // tiles, (0 - 1 + 2) % 2 = 1.
        currentOfferIndex = (currentOfferIndex + direction + count) % count;
        if (currentOfferIndex == 0 ? noAdsHasToBeShown() : heroOfferBtn->UpdateHeroOffer()) {
            showOnly(allOffers[currentOfferIndex]);
            return updateOffersSwitchers();
        }
    }
    showOnly(nullptr);
}

void OffersContainer::showOnly(const Node* tile) {
    for (Node* other : allOffers) other->SetActive(other == tile);
}

void OffersContainer::updateOffersSwitchers() {
    // The count reads the player's balance, so it comes last, after the store and the player are
    // known to be ready.
    hasMultipleOffers = OfferTerms::StoreIsReady() && Core::Player->Initialized && countOffers() > 1;
    nextOfferBtn->node->SetActive(hasMultipleOffers);
    prevOfferBtn->node->SetActive(hasMultipleOffers);
}

int OffersContainer::countOffers() {
    const auto bundles = std::ranges::count_if(Core::GameSettings->Offers.all, &OfferData::CanBeShown);
    return noAdsHasToBeShown() + heroOfferBtn->UpdateHeroOffer() + static_cast<int>(bundles);
}

bool OffersContainer::TriggerFirstShow() {
    if (!OfferTerms::StoreIsReady()) return false;
    if (waitingForOfferShow) return true;
    // The initial -10000 makes the first check pass even at time 0, as 10000 > 120. After a pop-up
    // at 300 the next is due past 420, and only if ResetHeroOfferShown was called.
    const bool isDue = !heroOfferShown && Clock::Time() - showOfferPopupTime > kSecondsBetweenPopups;
    if (isDue && !Core::UI->EquipTutorial->IsActive) StartRoutine(popUpHeroOffer());
    return false;
}

Routine OffersContainer::popUpHeroOffer() {
    // The trigger may fire again while this waits; the flag lets a single routine wait at a time.
    if (std::exchange(isPopUpWaiting, true)) co_return;
    while (!LobbyIsClear()) co_await Seconds(kLobbyPollSeconds);
    isPopUpWaiting = false;
    // The wait can be long, so the offer is checked again before it opens.
    if (!heroOfferBtn->UpdateHeroOffer() || heroOfferShown) co_return;
    heroOfferShown = true;
    // Opens the offer the same way as a tap on its tile.
    heroOfferBtn->btn->onClick.Raise();
    showOfferPopupTime = Clock::Time();
}

}  // namespace Zorvane
