/*
 * Looks up weapons and their views by id, and prices and locks weapons by quality and player
 * level. Init reorders the weapons, so pointers to them should be taken only after it.
 */
#include "data/weapons_data.h"

#include "core/core.h"
#include "data/lookup.h"
#include "engine/system/log.h"
#include "profile/player_data.h"

namespace Zorvane {

std::string WeaponData::analyticsName() const { return fmt::format("{}_{}", EnumName(quality), id); }

// A lock of 5 opens at level 5 itself, not at 6.
bool WeaponData::LevelLocked() const { return levelLock > Core::Player->Balance().Level; }

Price WeaponData::GetHardPrice() const {
    constexpr PerQuality<int> kPrices{5, 25, 100, 0, 0};
    return {MoneyType::Hard, kPrices.Or(quality, 0)};
}

void WeaponsData::Init() {
    // The stable sort keeps weapons with equal locks in the order in which they were loaded.
    std::ranges::stable_sort(Weapons, {}, &WeaponData::levelLock);
    for (const WeaponView& view : Views) Core::CreatePool(view.prefab, 0);
}

const WeaponData* WeaponsData::FindWeapon(int id) const { return FindBy(Weapons, &WeaponData::id, id); }

const WeaponData& WeaponsData::GetWeapon(int id) const {
    if (const WeaponData* weapon = FindWeapon(id)) return *weapon;
    Log::Error("not found weapon data{}", id);
    // One blank record serves every failed lookup, so the reference stays valid after the return.
    // Its id is 0, not the one asked for.
    static const WeaponData blank{};
    return blank;
}

const WeaponView& WeaponsData::GetView(int id) const {
    if (const WeaponView* view = FindBy(Views, &WeaponView::id, id)) return *view;
    Log::Error("not found weapon view{}", id);
    static const WeaponView blank{};
    return blank;
}

const WeaponData* WeaponsData::GetRandomWeaponByQuality(Quality quality) const {
    const auto fits = [&](const WeaponData& weapon) { return weapon.availableInGame && weapon.quality == quality; };
    return AnyOf(Where(Weapons, fits));
}

}  // namespace Zorvane
