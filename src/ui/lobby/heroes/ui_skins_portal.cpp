/*
 * Runs three summons that share one path: a button checks that a card can be dealt, takes the
 * payment and calls deal, which switches the mode, grants the rewards and puts them on the cards.
 * As cards are turned they report to cardOpened, and the last one swaps the open-all buttons for
 * the close buttons, which lead back to the summon buttons. While the screen is shown, changes in
 * the profile refresh the balances through updateUI. Init must run before SetMode, which goes
 * through the cards that Init collects.
 */
#include "ui/lobby/heroes/ui_skins_portal.h"

#include "core/audio_manager.h"
#include "core/core.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "engine/animation/animation.h"
#include "engine/base/random.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "services/ads_placement.h"
#include "ui/lobby/heroes/portal_card_ui.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/popups/ui_no_money_hard.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UISkinsPortal> componentType;

constexpr int kCommonPrice = 10;
constexpr int kUltraGemPrice = 50;
constexpr int kGemPackForUltra = 2;
constexpr int kCrystalsPerAd = 10;
constexpr Color kUnaffordable{1, 0, 0, 1};

bool Pay(MoneyType money, int amount, std::string_view summon) {
    return Core::Player->SpendMoney(money, amount, "portal", summon);
}

}  // namespace

void UISkinsPortal::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("adsPortalCrystalsBtn", adsPortalCrystalsBtn);
    fields.Required("commonCallBtn", commonCallBtn);
    fields.Required("adsCallBtn", adsCallBtn);
    fields.Required("ultraCallBtn", ultraCallBtn);
    fields.Required("ultraCallHardBtn", ultraCallHardBtn);
    fields.Required("adsCallProgressField", adsCallProgressField);
    fields.Required("adsCallProgressImage", adsCallProgressImage);
    fields.Required("ultraCallPriceField", ultraCallPriceField);
    fields.Required("buttonsContainer", buttonsContainer);
    fields.Required("commonCardsContainer", commonCardsContainer);
    fields.Required("commonCard", commonCard);
    fields.Required("adsCardsContainer", adsCardsContainer);
    fields.Required("adsCards", adsCards);
    fields.Required("ultraCardsContainer", ultraCardsContainer);
    fields.Required("ultraCards", ultraCards);
    fields.Required("openAllBtns", openAllBtns);
    fields.Required("closeBtns", closeBtns);
    fields.Required("portalSpawnAnimation", portalSpawnAnimation);
    fields.Required("portalSpawnParticles", portalSpawnParticles);
    // The prices are optional because the header gives them defaults, 10 and 100.
    fields.Optional("rewardAdsPrice", rewardAdsPrice);
    fields.Optional("ultraCallPrice", ultraCallPrice);
}

void UISkinsPortal::Init() {
    allCards = node->GetAllInChildren<PortalCardUI>();
    for (Button* button : openAllBtns) {
        button->onClick.Subscribe(this, [this] { std::ranges::for_each(allCards, &PortalCardUI::Open); });
    }
    for (Button* button : closeBtns) button->onClick.Subscribe(this, [this] { SetMode(Mode::Buttons); });
    commonCallBtn->onClick.Subscribe(this, &UISkinsPortal::summonCommon);
    adsCallBtn->onClick.Subscribe(this, &UISkinsPortal::summonForTickets);
    ultraCallBtn->onClick.Subscribe(this, &UISkinsPortal::summonUltra);
    adsPortalCrystalsBtn->onClick.Subscribe(this, &UISkinsPortal::watchAd);
    ultraCallPriceField->SetText(Utils::NumberWithSpacec(ultraCallPrice));
}

void UISkinsPortal::Show() {
    // Asked before UIBase::Show, so that showing an open screen again does not subscribe twice.
    if (!Active()) Core::Player->OnChanged.Subscribe(this, &UISkinsPortal::updateUI);
    UIBase::Show();
    SetMode(Mode::Buttons);
    updateUI();
}

void UISkinsPortal::Hide() {
    UIBase::Hide();
    // The profile may be gone by the time the screen hides.
    if (Core::Player) Core::Player->OnChanged.Unsubscribe(this);
}

void UISkinsPortal::updateUI() {
    const bool hasCrystals = Core::Player->EnoughMoney(MoneyType::PortalCrystals, ultraCallPrice);
    ultraCallHardBtn->SetActive(!hasCrystals);
    ultraCallPriceField->color = hasCrystals ? Color() : kUnaffordable;

    const int64_t tickets = Core::Player->Balance().RewardAds;
    adsCallProgressField->SetText(
        fmt::format("{} / {}", Utils::NumberWithSpacec(tickets), Utils::NumberWithSpacec(rewardAdsPrice)));
    // 4 tickets of 10 fill 0.4 of the bar; 25 fill it whole, while the text still says 25 / 10.
    // The price is a divisor and must stay above 0.
    adsCallProgressImage->fillAmount = Clamp01(static_cast<float>(tickets) / static_cast<float>(rewardAdsPrice));
}

void UISkinsPortal::SetMode(Mode mode) {
    // Cards left from the last summon are cleared whatever the new mode is, so rewards have to be
    // set after this call.
    std::ranges::for_each(allCards, &PortalCardUI::Discard);
    showExits(false);
    buttonsContainer->SetActive(mode == Mode::Buttons);
    commonCardsContainer->SetActive(mode == Mode::Common);
    adsCardsContainer->SetActive(mode == Mode::Ads);
    ultraCardsContainer->SetActive(mode == Mode::Ultra);
}

void UISkinsPortal::showExits(bool allTurned) {
    for (Button* button : closeBtns) button->node->SetActive(allTurned);
    for (Button* button : openAllBtns) button->node->SetActive(!allTurned);
}

// A summon that could deal no card takes nothing.
void UISkinsPortal::summonCommon() {
    if (!Core::GameData->CanDealPortalCard()) return;
    if (Pay(MoneyType::PortalCrystals, kCommonPrice, "common")) deal(Mode::Common, {&commonCard, 1});
}

void UISkinsPortal::summonForTickets() {
    if (!Core::GameData->CanDealPortalCard()) return;
    if (Pay(MoneyType::RewardAds, rewardAdsPrice, "ads")) deal(Mode::Ads, adsCards);
}

void UISkinsPortal::summonUltra() {
    if (!Core::GameData->CanDealPortalCard()) return;
    const int lucky = Random.Range(0, static_cast<int>(ultraCards.size()));
    // Hard money is tried only if the crystals could not be spent, and the two are not mixed: with
    // 60 crystals the summon takes the full 50 of hard money.
    const bool paid =
        Pay(MoneyType::PortalCrystals, ultraCallPrice, "ultra") || Pay(MoneyType::Hard, kUltraGemPrice, "ultra");
    paid ? deal(Mode::Ultra, ultraCards, lucky) : Core::UI->noMoneyHard->Show(kGemPackForUltra);
}

void UISkinsPortal::deal(Mode mode, std::span<PortalCardUI* const> cards, int lucky) {
    // Set before a card can be turned, as cardOpened counts down from it.
    cardsNumberToOpen = static_cast<int>(cards.size());
    SetMode(mode);
    for (int i = 0; i < std::ssize(cards); ++i) {
        // With the default of -1 for `lucky` no index matches. value() throws on an empty reward,
        // which is why the summons ask CanDealPortalCard before they take payment.
        const Reward reward = Core::GameData->GetPortalReward(i == lucky).value();
        reward.Take(false);
        cards[i]->SetReward(reward);
    }
    Core::Audio->PlayUI(AudioManager::UISoundType::ChestOpen);
}

void UISkinsPortal::watchAd() {
    // Captures nothing, so it does not need this screen to be still there when it runs. AddMoney
    // gives the crystals; the Reward is built only to announce them.
    const auto grant = [] {
        Core::Player->AddMoney(MoneyType::PortalCrystals, kCrystalsPerAd, "ads", "portal_crystals");
        Reward{.type = RewardType::PortalCrystals, .number = kCrystalsPerAd}.Announce();
    };
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "portal", grant, {});
}

void UISkinsPortal::OnSpawnCard() {
    portalSpawnAnimation->Play();
    // Stopping first lets the burst start over when the next card comes while it is still playing.
    portalSpawnParticles->Stop();
    portalSpawnParticles->Play();
}

void UISkinsPortal::cardOpened() {
    // After a deal of 3 cards the third call shows the exits. Each card has to report once; a
    // second report from one of them would bring the exits early.
    if (--cardsNumberToOpen <= 0) showExits(true);
}

}  // namespace Zorvane
