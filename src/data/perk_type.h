#pragma once

namespace Zorvane {

// The numbers are stored, so new kinds go at the end.
// clang-format off
enum class PerkType {
    None,
    // Upgrades of a match, and bonuses of equipment.
    ThrowDistance, BulletSpeed, ReloadSpeed, BulletSize, MoveSpeed, Removed1, BulletPlayersPenetration,
    BulletObstaclesPenetration, BulletPlayerRebound, BulletObstaclesRebound, ExtraBullet, FiremodeSides, FiremodeBack,
    BulletWithAimAssist, BulletPoison, BulletElectric, MaxHealth, Damage, CritChance, Punch, RotatingWeapon1, Explosion,
    BonusGold, BonusExp, BonusInGameExp, HealOverTime, LowerDamageFromWeapons, LowerDamageFromPunches,
    LowerDamageFromTraps, LowerDamageFromPoison, CandyPoison, GiftForEveryone, FireArea, SplitBullet, Lightning,
    AutoAim, Frost,

    ElementFire, ElementWater, ElementEarth, ElementAir,

    // What spells do.
    FireDot, Lifesteal, Dirt, BonusDamage, AoeDamage, PlayersPenetration, ChangeDamageAfterHit, Push, Stun,
    ObstaclesPenetration, Shotgun, IcicleSplit, FireTrail, Snowball, HealDrop, InstaBullet, BurnInRadius,
    LightningInRadius, StoneForm, Whirl, Wave,

    // Heroes' skills.
    Dash, ShadowDash, AttackDash, Wall, Shield, Invisiable, AstralForm, MeleeAttack, MeleeStun, CircleAttack, Frostbite,
    TimeFreeze, Rage, SummonZombie, SummonElemental,

    // Heroes' passives.
    pVampiric, pPassion, pPursuit, pAdrenalin, pAbsorption, pBloodLust, pExcitement, pMurderer, pEvasion, pRevenge,
    pCurse, pImmortality, pBerserk, pCollector, pAlchemist, pFlameAura, pFieryFootprints,
};
// clang-format on

inline constexpr int kPerkTypeCount = static_cast<int>(PerkType::pFieryFootprints) + 1;
static_assert(kPerkTypeCount == 95 && static_cast<int>(PerkType::ElementFire) == 38);

}  // namespace Zorvane
