/*
 * Decides what an opening of the portal gives. The first openings follow the fixed list
 * `FirstSkinPortalRewards`; after that a roll chooses between a hero the player lacks and a card
 * of one already owned. Either way a quality is drawn by weight, and the search moves on to
 * neighbouring qualities when no hero fits. Nothing is granted here: the caller receives a
 * `Reward`, and the one thing changed in the profile is the count of openings, while the fixed
 * list lasts.
 */
#include "core/core.h"
#include "core/weighted_randomization.h"
#include "data/game_data.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

using SkinPickType = GameData::SkinPickType;

struct HeroChance {
    int weight;
    Quality quality;

    int GetWeight() const { return weight; }
};

// 10 with one hero and 1 from the tenth on. A newcomer often wins a hero, but seldom one of the best.
int Newness() { return std::max(11 - Core::Player->OwnedSkinsNumber(), 1); }

// The divisor shrinks only the two best weights, which never fall below 1. With 1 the weights add
// up to 100; with 10 both 7 and 3 end at 1, so each of the two comes once in 92 draws.
Quality DrawQuality(int rarityDivisor) {
    const auto rare = [&](float weight) { return std::max(1, RoundToInt(weight / static_cast<float>(rarityDivisor))); };
    const HeroChance chances[] = {
        {40, Quality::q1}, {35, Quality::q2}, {15, Quality::q3}, {rare(7), Quality::q4}, {rare(3), Quality::q5},
    };
    return WeightedRandomization::Choose(chances)->quality;
}

// Walks the qualities from `start`, turning round at either end, until one has such a hero.
const SkinData* NearestHero(Quality start, int step, SkinPickType pickType) {
    int quality = static_cast<int>(start);
    // Twice the number of qualities is enough to meet them all after a turn: from 1 upwards the
    // walk goes 1, 2, 3, 4, 3, 2, 1, 0, which is 8 tries.
    for (int tries = 0; tries < 2 * kQualityCount; ++tries, quality += step) {
        if (const SkinData* hero = Core::GameData->GetRandomSkinByQuality(Quality{quality}, pickType)) return hero;
        if (quality + step < 0 || quality + step >= kQualityCount) step = -step;
    }
    return nullptr;
}

std::optional<Reward> heroCardReward() {
    // The search goes to lower qualities first, whereas `heroReward` goes to higher ones first.
    const SkinData* hero = NearestHero(DrawQuality(1), -1, SkinPickType::Owned);
    if (!hero) return std::nullopt;
    return Reward{.type = RewardType::HeroCard, .number = 1, .valueInt = hero->id};
}

std::optional<Reward> heroReward() {
    const SkinData* hero = NearestHero(DrawQuality(Newness()), +1, SkinPickType::NotOwned);
    if (!hero) return heroCardReward();
    return Reward{.type = RewardType::SkinUnlock, .valueInt = hero->id};
}

}  // namespace

bool GameData::CanDealPortalCard() const {
    const auto owned = [](const SkinData& hero) { return hero.availableForPurchase && Core::Player->HasSkin(hero.id); };
    return Core::Player->Skins().GetPortalOpens() < std::ssize(FirstSkinPortalRewards) ||
           std::ranges::any_of(Skins, owned);
}

std::optional<Reward> GameData::GetPortalReward(bool forceNewHero) const {
    SkinsUpgrades& heroes = Core::Player->Skins();
    // The count is read before it is raised, so the first opening takes entry 0.
    if (const int opens = heroes.GetPortalOpens(); opens < std::ssize(FirstSkinPortalRewards)) {
        heroes.AddPortalOpen();
        return FirstSkinPortalRewards[opens];
    }
    // With one hero this is 10 * 0.05, or 50 %; from the tenth hero on it is 5 %. `forceNewHero`
    // overrides the roll, but not the check that a hero is still to be won.
    const float newHeroChance = static_cast<float>(Newness()) * 0.05f;
    const bool winsHero = !Core::Player->HasAllSkins() && (Random.Value() < newHeroChance || forceNewHero);
    return winsHero ? heroReward() : heroCardReward();
}

}  // namespace Zorvane
