/*
 * Keeps one hero on offer at a time. The hero and the discount lie in the device settings, while
 * the offer's UI object holds the clock. As long as time is left the stored pair is returned;
 * after that a new hero is drawn and stored, and the clock restarts.
 */
#include "data/app_store_data.h"

#include "core/core.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "engine/system/device_settings.h"
#include "profile/player_data.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/lobby/offers/offers_container.h"
#include "ui/lobby/offers/ui_hero_offer.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

constexpr std::string_view kSkinSetting = "hero_offer_skin_id";
constexpr std::string_view kDiscountSetting = "hero_offer_discount_id";
constexpr int kGamesBeforeHeroOffers = 3;
constexpr Quality kLowestOffered = Quality::q3;

// A step or two above the best that the player has; for one who has the best, any good hero that is missing.
const SkinData* getRandomHeroForOffer() {
    const Quality best = Core::Player->Balance().GetMaxHeroQuality();
    if (best == Quality::q5) {
        return AnyOf(Where(Core::GameData->Skins, [](const SkinData& hero) {
            return hero.availableForPurchase && hero.quality >= kLowestOffered && !Core::Player->HasSkin(hero.id);
        }));
    }
    // From q4 there is only one step left to q5. Below it, one or two steps come at about even
    // odds, and a target under q3 is then raised to q3.
    const int steps = best != Quality::q4 && Random.Value() > 0.5f ? 2 : 1;
    const Quality target = std::max(Quality{static_cast<int>(best) + steps}, kLowestOffered);
    return Core::GameData->GetRandomSkinByQuality(target, GameData::SkinPickType::All);
}

}  // namespace

int AppStoreData::heroOfferSkinId() { return DeviceSettings::GetInt(kSkinSetting); }
int AppStoreData::heroOfferDiscountId() { return DeviceSettings::GetInt(kDiscountSetting, 2); }

const AppStoreProduct* AppStoreData::GetOffer(int id) const {
    return id == 1 ? FindBy(products, &AppStoreProduct::id, "winterpack") : nullptr;
}

HeroOffer AppStoreData::GetActiveHeroOffer() {
    PlayerStats& stats = Core::Player->Stats();
    if (stats.GamesPlayed < kGamesBeforeHeroOffers) return {};

    const HeroOffer stored{heroOfferSkinId(), heroOfferDiscountId()};
    if (Core::UI->heroOffer->GetTimeLeft(false) > 0 && Core::GameData->FindSkin(stored.skinId)) {
        // Once the player owns the hero there is no offer for the rest of its time; the next is
        // drawn when the clock runs out.
        return Core::Player->HasSkin(stored.skinId) ? HeroOffer() : stored;
    }

    const SkinData* hero = getRandomHeroForOffer();
    // Nothing is stored and the clock stays as it was, so the next call draws again.
    if (!hero) return {};
    const HeroOffer next{hero->id, stats.GetStoreLevel()};
    if (OffersContainer* carousel = Core::UI->lobby->offersContainer) carousel->ResetHeroOfferShown();
    DeviceSettings::SetInt(kSkinSetting, next.skinId);
    DeviceSettings::SetInt(kDiscountSetting, next.discountId);
    Core::UI->heroOffer->ResetStartTime();
    return next;
}

}  // namespace Zorvane
