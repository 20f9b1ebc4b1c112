/*
 * Turns experience into levels, levels into perks, and perks into the figures that a fight reads.
 * Each new perk level goes through Upgrade, which raises the count, refreshes the cached elements
 * and shot delay, and only then tells the listeners, so they read fresh values. CopyFrom writes
 * the counts directly and follows the same order. Maximum health is not part of that refresh: it
 * changes when updateMaxHealth is called or another progress is copied in.
 */
#include "match/perks_progress.h"

#include <algorithm>

#include "core/core.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/base/random.h"
#include "engine/base/shutdown.h"
#include "fighter/character.h"
#include "match/arena/arena_manager.h"
#include "match/game_core.h"

namespace Zorvane {
namespace {

constexpr float kMaxHealthPerPerkLevel = 1.25f;
constexpr int kHealthPerGameLevel = 10;

int64_t nextId = 1;

const AtShutdown forgetIds([] { nextId = 1; });

const PerksData& Catalogue() { return Core::GameData->Perks; }

// How steeply levels grow dearer.
float LevelExponent() {
    switch (GameCore::TargetGameMode) {
        case GameMode::Arena: {
            const WorldData* world = GameCore::ArenaManager ? GameCore::ArenaManager->worldData : nullptr;
            return world ? world->expModificator : 0.5f;
        }
        case GameMode::BattleRoyale: return 0.5f;
        default: return 0.8f;
    }
}

std::string Percent(float value) { return fmt::format("{}%", RoundToInt(value * 100)); }

}  // namespace

// Ids start at 1, so 0 is left to default-constructed objects. The health fields are copied from
// baseHealth, which has to stay declared before them.
PerksProgress::PerksProgress(const CharConfig& charConfig)
    : id(nextId++), baseHealth(charConfig.baseHealth), health(baseHealth), maxHealth(baseHealth) {
    updateCachedValues();
}

// Level 0 costs 100 and level 1 costs 150 whatever the exponent; with 0.5, level 4 costs 100 + 50
// * 2 = 200.
int PerksProgress::targetExp() const {
    return RoundToInt(100 + 50 * std::pow(static_cast<float>(gameLevel), LevelExponent()));
}

int PerksProgress::AddExp(int exp, const Character* owner, bool hidden) {
    if (!GameCore::IsHere()) return 0;
    gameExp += static_cast<int>(Scaled(exp, GetPerkValue(PerkType::BonusInGameExp)));
    const int levelBefore = gameLevel;
    // One gain may bring several levels, each at its own price. From level 0, 250 experience after
    // the bonus pays 100, then 150, and leaves level 2 with nothing over.
    while (gameExp >= targetExp()) {
        gameExp -= targetExp();
        ++gameLevel;
        // The owner is asked before `hidden` is looked at, so it must exist even for hidden gains.
        // The level is already raised here, as AddRandomPerk expects.
        if (owner->isBot() || hidden) AddRandomPerk();
    }
    return gameLevel - levelBefore;
}

// Only ever raises the level; a target at or below the current one does nothing. Experience
// already collected stays as it is.
void PerksProgress::SetGameLevel(int level) {
    while (gameLevel < level) levelUpWithRandomPerk();
}

void PerksProgress::levelUpWithRandomPerk() {
    ++gameLevel;
    AddRandomPerk();
}

void PerksProgress::AddRandomPerk() {
    // Tests the level just reached, so gameLevel must be raised first. On a listed level the pick
    // comes from the elements, otherwise from the catalogue's own choice for this progress.
    const bool elementLevel = std::ranges::count(Core::GameSettings->ElementsLevels, gameLevel) > 0;
    Upgrade((elementLevel ? Random.Pick(Catalogue().Elements) : Catalogue().GetRandomPerk(*this))->type, false);
}

void PerksProgress::Upgrade(PerkType type, bool fromLevelUp) {
    // A type that the catalogue lacks is not counted, yet the event is still raised, with its
    // unchanged level.
    if (Catalogue().GetPerk(type)) ++progress[static_cast<size_t>(type)];
    updateCachedValues();
    onUpgraded.Raise(type, GetPerkLevel(type), fromLevelUp);
}

void PerksProgress::updateCachedValues() {
    shotDelayWithPerk = GetPerkValue(PerkType::ReloadSpeed);
    elements.clear();
    for (const PerkType type :
         {PerkType::ElementFire, PerkType::ElementWater, PerkType::ElementEarth, PerkType::ElementAir}) {
        // An element at level 2 goes in twice, one at level 0 not at all.
        elements.insert(elements.end(), GetPerkLevel(type), Catalogue().GetElement(type));
    }
    std::ranges::sort(elements, {}, &ElementData::id);
    // Cut after sorting, so any surplus is lost from the highest ids, whichever element was
    // upgraded last.
    elements.resize(std::min(elements.size(), SpellsData::kMaxElements));
}

const SpellData* PerksProgress::Spell() const { return Core::GameData->Spells.Get(elements); }

float PerksProgress::GetPerkValue(PerkType type) const {
    const PerkData* perk = Catalogue().GetPerk(type);
    return perk ? perk->ValueByUpgradeFloat(GetPerkLevel(type)) : 0;
}

float PerksProgress::GetPerkValueFactor(PerkType type) const {
    const PerkData* perk = Catalogue().GetPerk(type);
    if (!perk) return 0;
    float factor = 1;
    // Level 0 counts as a factor too: at level 2 the values for 0, 1 and 2 are multiplied
    // together.
    for (int level = 0; level <= GetPerkLevel(type); ++level) factor *= perk->ValueByUpgradeFloat(level);
    return factor;
}

void PerksProgress::updateMaxHealth() {
    // Read before maxHealth changes, or the share would be measured against the new maximum.
    const float share = HealthShare();
    const float perkFactor = std::pow(kMaxHealthPerPerkLevel, static_cast<float>(GetPerkLevel(PerkType::MaxHealth)));
    // With base health 100, game level 10 and one perk level this gives (100 + 100) * 1.25 = 250;
    // a fighter at half health then has 125.
    const int64_t maximum = Scaled(baseHealth + kHealthPerGameLevel * gameLevel, perkFactor);
    // The lower bound of 1 keeps the divisor in HealthShare above zero.
    maxHealth = std::clamp<int64_t>(maximum, 1, std::numeric_limits<int>::max());
    // Zero health is left alone, so a rescale cannot revive the dead, while a tiny share still
    // rounds up to 1.
    if (health > 0) health = std::max<int64_t>(Scaled(maxHealth, share), 1);
}

// The levels are all in place before anyone hears of one, or the health would be rescaled to half of them.
void PerksProgress::CopyFrom(const PerksProgress& from) {
    id = from.id;
    health = from.health;
    maxHealth = from.maxHealth;
    gameExp = from.gameExp;
    gameLevel = from.gameLevel;
    adsRespawnTaken = from.adsRespawnTaken;
    hardRespawnsTaken = from.hardRespawnsTaken;
    progress = from.progress;
    updateCachedValues();
    for (const PerkData& perk : Catalogue().Perks) onUpgraded.Raise(perk.type, GetPerkLevel(perk.type), false);
}

std::string PerksProgress::GetValueForUI(PerkType perk, const Character* forChar) const {
    using enum PerkType;
    const float value = GetPerkValue(perk);
    const int level = GetPerkLevel(perk);
    switch (perk) {
        case None:
        case Removed1:
        case BulletPlayersPenetration:
        case BulletObstaclesPenetration:
        case BulletPlayerRebound:
        case BulletObstaclesRebound:
        case BulletWithAimAssist:
        case BulletElectric:
        case Explosion: return "";
        // The value is a delay factor, shown as speed: 0.8 reads as 120%.
        case ReloadSpeed: return Percent(2 - value);
        case MoveSpeed: return fmt::to_string(RoundToInt(forChar->charConfigs.moveSpeed * 100 + value * 100));
        case ExtraBullet: return fmt::to_string(level + 1);
        case BulletPoison:
        case Punch: return fmt::to_string(TruncateToInt(value));
        case MaxHealth: return Percent(std::pow(kMaxHealthPerPerkLevel, static_cast<float>(level)));
        case Damage: return Percent(GetPerkValueFactor(Damage));
        case RotatingWeapon1: return fmt::to_string(level);
        case HealOverTime: return fmt::to_string(value);
        // Depends on the order of the enum: whatever is declared after LowerDamageFromPoison shows
        // nothing unless it has a case above.
        default: return perk > LowerDamageFromPoison ? "" : Percent(value);
    }
}

}  // namespace Zorvane
