/*
 * Prepares the shared object pools, icons, kill effects and chests, and maps leagues, qualities
 * and perks to text and colours. `Init` is a routine that must be resumed frame by frame until it
 * ends; before that, pools may be absent and the chests have no items to draw. Some of the text
 * functions return a key that the caller still has to translate, others the finished text.
 */
#include "data/game_settings.h"

#include "core/core.h"
#include "core/localization.h"
#include "engine/system/device.h"

namespace Zorvane {
namespace {

void CreatePools(const std::vector<Template>& prefabs, int copies) {
    for (const Template& prefab : prefabs) Core::CreatePool(prefab, copies);
}

}  // namespace

// Each `NextFrame` ends the work of one frame, so that the pools are not all created in a single
// long one. A new group of pools is best given a frame of its own.
Routine GameSettings::Init() {
    DebugWithoutBots = false;
    co_await NextFrame();
    CreatePools(Prefabs.pointPrefabs, 200);
    co_await NextFrame();
    CreatePools(Prefabs.weaponLevelEffects, 0);
    co_await NextFrame();
    CreatePools(Prefabs.explosions, 3);
    co_await NextFrame();
    CreatePools({Prefabs.fireAreaSquare, Prefabs.fireAreaCircle}, 0);
    CreatePools(
        {Prefabs.gemPickUpFX, Prefabs.healthItem, Prefabs.lightning, Prefabs.magicWallPrefab, Prefabs.portalCrystal},
        1);
    co_await NextFrame();
    CreatePools(Prefabs.punchEffects, 3);
    Core::CreatePool(Prefabs.rotatingWeapon, 0);
    co_await NextFrame();
    Icons.Init();
    KillEffects.Init();
    // Indexes the weapons and equipment through `Core`, so both tables must be complete by now.
    Chests.Init();
}

// Every system other than Android gets the iTunes link.
const std::string& GameSettings::AppStoreLink() const {
    return Device.system == OperatingSystem::Android ? AndroidStoreLink : ItuneStoreLink;
}

// Ids count from 0, so 1 gives the silver league. The range is checked before the array is
// indexed, and an id outside it skips the translation.
std::string GameSettings::GetLeagueLocalization(int leagueId) {
    constexpr std::array kKeys{"bronze_league_name", "silver_league_name", "gold_league_name"};
    return leagueId >= 0 && leagueId < std::ssize(kKeys) ? Translate(kKeys[leagueId]) : "";
}

// The keys count from 1 while the enumeration's values are used as they are: the value 0 gives
// "quality_1".
std::string GameSettings::GetQualityLocalization(Quality quality) {
    return "quality_" + std::to_string(static_cast<int>(quality) + 1);
}

// The table is built on each call because the colours are members of `Icons`, not constants. A
// quality outside it gets a default colour.
Color GameSettings::GetQualityColor(Quality quality) const {
    const PerQuality<Color> colors{Icons.Quality1Color, Icons.Quality2Color, Icons.Quality3Color, Icons.Quality4Color,
                                   Icons.Quality5Color};
    return colors.Or(quality, Color());
}

// `NeedPerkFeatureDescription` tests this result for emptiness, so a perk type without a case here
// also counts as needing no description. A new perk that improves a plain figure needs its own
// case, since the default hides the omission.
std::string GameSettings::GetPerkFeatureName(PerkType type) {
    using enum PerkType;
    switch (type) {
        case ThrowDistance: return "equip_bonus_distance";
        case BulletSpeed: return "equip_bonus_bulletspeed";
        case ReloadSpeed: return "equip_bonus_reloadspeed";
        case BulletSize: return "equip_bonus_size";
        case MoveSpeed: return "equip_bonus_speed";
        case ExtraBullet: return "equip_bonus_axesnumber";
        case FiremodeSides: return "equip_bonus_firemode_sides";
        case FiremodeBack: return "equip_bonus_firemode_back";
        case BulletPoison: return "equip_bonus_poison";
        case MaxHealth: return "equip_bonus_health";
        case Damage: return "equip_bonus_damage";
        case CritChance: return "equip_bonus_critchance";
        case Punch: return "equip_bonus_punch";
        case RotatingWeapon1: return "equip_bonus_weaponsnumber";
        case BonusGold: return "equip_bonus_gold_bonus";
        // Both kinds of experience share one text.
        case BonusExp:
        case BonusInGameExp: return "equip_bonus_exp_bonus";
        case HealOverTime: return "equip_bonus_healthpersecond";
        case LowerDamageFromWeapons: return "equip_bonus_blockdamage_weapons";
        case LowerDamageFromPunches: return "equip_bonus_blockdamage_punch";
        case LowerDamageFromTraps: return "equip_bonus_blockdamage_traps";
        case LowerDamageFromPoison: return "equip_bonus_blockdamage_poison";
        default: return "";
    }
}

}  // namespace Zorvane
