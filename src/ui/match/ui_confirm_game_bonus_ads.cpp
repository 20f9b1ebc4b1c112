/*
 * Runs the popup that trades a rewarded ad for one arena bonus. Show stores two callbacks and
 * turns on the parts of a single offer; tapping that offer's button starts the ad, and answer runs
 * the stored outcome and closes the popup. The four offers share one array, whose order ties
 * together the ad sources, the scene fields and PopupType.
 */
#include "ui/match/ui_confirm_game_bonus_ads.h"

#include "core/core.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/offers/ui_developer_message.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<UIConfirmGameBonusAds> componentType;

void UIConfirmGameBonusAds::Describe(Fields& fields) {
    UIBase::Describe(fields);
    // The names bind by position, so they must follow the array's order in the header: heal is
    // offers[0] and maxHealth is offers[3].
    auto& [heal, perk, damage, maxHealth] = offers;
    fields.Required("healBtn", heal.button);
    fields.Required("healMessage", heal.message);
    fields.Required("perkBtn", perk.button);
    fields.Required("perkMessage", perk.message);
    fields.Required("damageBtn", damage.button);
    fields.Required("damageMessage", damage.message);
    fields.Required("damageImage", damage.image);
    fields.Required("maxHealthBtn", maxHealth.button);
    fields.Required("maxHealthMessage", maxHealth.message);
    fields.Required("maxHealthImage", maxHealth.image);
    fields.Required("closeBtn", closeBtn);
    fields.Required("purchaseNoAdsBtn", purchaseNoAdsBtn);
}

void UIConfirmGameBonusAds::Init() {
    for (const Offer& offer : offers) offer.button->onClick.Subscribe(this, [this, &offer] { watchAd(offer); });
    purchaseNoAdsBtn->onClick.Subscribe(this, [] { Core::UI->developerMessage->Show(); });
    closeBtn->onClick.Subscribe(this, [this] {
        // With the callbacks reset, answer returns before its own Hide, so the popup is closed
        // here as well.
        answer(dissmissCallback);
        Hide();
    });
}

void UIConfirmGameBonusAds::Show(std::function<void()> success, std::function<void()> dismiss, PopupType type) {
    successCallback = std::move(success);
    dissmissCallback = std::move(dismiss);
    for (const Offer& offer : offers) {
        for (Node* part : {offer.button->node, offer.message, offer.image}) {
            // Heal and perk have no image, hence the null check. The type is the index: Damage is
            // 2 and picks offers[2], the one with the source arena_damage.
            if (part) part->SetActive(&offer == &offers[static_cast<size_t>(type)]);
        }
    }
    Show();
}

// The reward comes a moment after the ad has closed, when the player may already stand on another bonus.
void UIConfirmGameBonusAds::watchAd(const Offer& offer) {
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, offer.adSource,
                                  Guarded(this, [this, earned = successCallback] { answer(earned); }),
                                  Guarded(this, [this] { answer(dissmissCallback); }));
}

void UIConfirmGameBonusAds::answer(const std::function<void()>& action) {
    if (!action) return;
    action();
    Hide();
}

void UIConfirmGameBonusAds::OnFrame(float) {
    // Looked at again on each call, so a purchase made while the popup is open closes it too.
    // Neither callback runs on this path.
    if (Core::Player->Balance().NoAds) Hide();
}

}  // namespace Zorvane
