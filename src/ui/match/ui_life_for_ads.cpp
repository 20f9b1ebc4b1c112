/*
 * Offers a revive against a countdown and reports one answer per offer. The timer, the close
 * button, a rewarded ad, spent gems and a store purchase all end in deliver(), which hides the
 * window and uses up the callback. Asking for an ad or a purchase freezes the countdown, since
 * their results arrive later through callbacks.
 */
#include "ui/match/ui_life_for_ads.h"

#include <algorithm>

#include "core/core.h"
#include "core/localization.h"
#include "core/strings_cache.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"
#include "match/game_core.h"
#include "profile/player_data.h"
#include "services/in_app_store.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UILifeForAds> componentType;

constexpr std::string_view kProduct = "respawn";
constexpr int kFirstPrice = 5;
// 5 << 28 is 1,342,177,280, which fits in 32 bits; one more doubling would not.
constexpr int kMostDoublings = 28;  // what an int can hold
constexpr float kGraceSeconds = 0.2f;
// An ad reports that it has closed before it reports its reward.
constexpr float kSecondsForReward = 0.75f;

}  // namespace

void UILifeForAds::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("timerField", timerField);
    fields.Required("priceField", priceField);
    fields.Required("portalCrystalsLostField", portalCrystalsLostField);
    fields.Required("adsBtn", adsBtn);
    fields.Required("hardBtn", hardBtn);
    fields.Required("inappBtn", inappBtn);
    fields.Required("closeBtn", closeBtn);
    fields.Required("noMoneyField", noMoneyField);
}

void UILifeForAds::Init() {
    adsBtn->onClick.Subscribe(this, &UILifeForAds::watchAd);
    hardBtn->onClick.Subscribe(this, &UILifeForAds::payGems);
    inappBtn->onClick.Subscribe(this, &UILifeForAds::buyInStore);
    closeBtn->onClick.Subscribe(this, [this] { deliver(false); });
    // The store announces purchases of other products here too, so the id is checked.
    Core::Store->onPurchased.Subscribe(this, [this](const AppStoreProduct& product) {
        if (product.id == kProduct) deliver(true);
    });
}

void UILifeForAds::Show(std::function<void(bool)> onAnswer, PopupType popupType, int restoreIndex, int portalCrystals) {
    // Index 0 costs 5, index 1 costs 10 and index 3 costs 40.
    hardPrice = kFirstPrice << std::min(restoreIndex, kMostDoublings);
    const bool forGems = popupType == PopupType::HardMoney;
    const bool affordable = Core::Player->EnoughMoney(MoneyType::Hard, hardPrice);

    // An offer has either the ad button or the gem button. When the gems fall short, the gem
    // button stays visible but dead, the notice appears, and the store button joins it if the
    // store is ready.
    adsBtn->node->SetActive(!forGems);
    hardBtn->node->SetActive(forGems);
    hardBtn->interactable = affordable;
    noMoneyField->SetActive(forGems && !affordable);
    inappBtn->node->SetActive(forGems && !affordable && Core::Store->IsReady());
    priceField->SetText(Utils::NumberWithSpacec(hardPrice));
    portalCrystalsLostField->SetText(Translate("surrender", Utils::NumberWithSpacec(portalCrystals)));

    // A flag left over from the last offer would keep OnFrame from ever counting this one down.
    requestedAds = requestedInapp = false;
    callback = std::move(onAnswer);
    Show();
}

void UILifeForAds::Show() {
    UIBase::Show();
    hidden = false;
    startTime = Clock::Time();
    timerField->SetText("5");
}

void UILifeForAds::OnFrame(float) {
    // A long pause can take the player to the lobby from under the offer.
    if (!GameCore::IsHere()) return deliver(false);
    // An ad or a purchase may outlast the window, so the timer must not refuse the revive
    // meanwhile.
    if (requestedAds || requestedInapp) return;
    // Two seconds in, 5 + 0.2 - 2 = 3.2 is left and the field shows 3.
    const float remaining = startTime + WINDOW_DURATION + kGraceSeconds - Clock::Time();
    if (remaining < 0 && !hidden) deliver(false);
    timerField->SetText(StringsCache::GetNumber(RoundToInt(std::clamp(remaining, 0.0f, 10.0f))));
}

void UILifeForAds::watchAd() {
    if (hidden) return;
    requestedAds = true;
    // Runs some time after the ad closes. If the reward has come by then, deliver(true) has set
    // hidden and this does nothing.
    const auto giveUpUnlessRewarded = Guarded(this, [this] {
        if (!hidden) deliver(false);
    });
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "respawn_for_ads", Guarded(this, [this] { deliver(true); }),
                                  [=] { Core::WaitBefore(kSecondsForReward, giveUpUnlessRewarded); });
}

void UILifeForAds::payGems() {
    // When the spending fails, the offer stays open and the countdown goes on.
    if (Core::Player->SpendMoney(MoneyType::Hard, hardPrice, "respawn_for_money", "respawn_for_money")) deliver(true);
}

void UILifeForAds::buyInStore() {
    // This only starts the purchase; the revive comes from the onPurchased handler set up in Init.
    Core::Store->Buy(Core::GameData->GetAppStoreProductById(kProduct)->PlatformStoreId());
    requestedInapp = GameCore::respawnInAppRequested = true;
}

void UILifeForAds::deliver(bool revived) {
    hidden = true;
    Hide();
    // Empties the callback before running it, so a second deliver() answers nobody, and an answer
    // that opens a new offer keeps its new callback.
    if (const auto answer = std::exchange(callback, nullptr)) answer(revived);
}

}  // namespace Zorvane
