/*
 * Makes up a bot for the player's level: a hero and a weapon from the catalogue, and a name for
 * the language. Both draws go through RandomId, which takes the test for the level from its
 * caller.
 */
#include "data/bot_settings.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "data/weapons_data.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

constexpr int kVeteranLevel = 20;
constexpr int kLastBeginnerWeaponLock = 9;

// What costs real money is a rare sight, whatever the level.
bool DrawOfferItem() { return Random.Range(0, 50) == 10; }

template <class Record, class Test>
int RandomId(const std::vector<Record>& records, Test suitsLevel) {
    const auto candidates = Where(records, [&](const Record& record) {
        return record.price.priceType == MoneyType::Offer ? DrawOfferItem() : suitsLevel(record);
    });
    // If nothing passed, any record will do, whatever its lock or price, so a bot is never left
    // without.
    return candidates.empty() ? Random.Pick(records).id : Random.Pick(candidates)->id;
}

}  // namespace

BotData BotSettings::GetRandomBot() {
    const int level = Core::Player->Balance().Level;
    return {getRandomSkin(level), level, getRandomWeapon(level)};
}

int BotSettings::getRandomSkin(int level) {
    // Reaches one level ahead: at level 4 a hero locked until 5 may appear, one locked until 6 may
    // not.
    return RandomId(Core::GameData->Skins, [&](const SkinData& hero) { return hero.levelLock <= level + 1; });
}

int BotSettings::getRandomWeapon(int level) {
    const int playersWeapon = Core::Player->CurrentWeapon();
    return RandomId(Core::WeaponsData->Weapons, [&](const WeaponData& weapon) {
        // From level 21 on, weapons with a lock of 9 or less drop out.
        const bool outgrown = level > kVeteranLevel && weapon.levelLock <= kLastBeginnerWeaponLock;
        return weapon.levelLock <= level && !outgrown && weapon.id != playersWeapon;
    });
}

std::string BotNames::GetRandom() const {
    switch (Core::Localization->CurrentLang()) {
        case Localization::Japanese: return AnyOf(namesJP);
        case Localization::Korean: return AnyOf(namesKR);
        default: return AnyOf(namesDefault);
    }
}

}  // namespace Zorvane
