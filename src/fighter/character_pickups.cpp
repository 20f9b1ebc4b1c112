/*
 * Handles what a fighter picks up on the field. Health items and portal crystals arrive as
 * collisions, while pellets are looked up by coordinates around the fighter's position. Power-ups
 * live in `activePowerUps`: `activatePowerUp` adds an entry, `updatePowerUpTimers` ages it, and
 * `applyPowerUps` turns the list into the three flags, the effects and the regeneration. The flags
 * change in `applyPowerUps` alone, so the plate shows them as its latest call left them.
 */
#include <algorithm>

#include "core/audio_manager.h"
#include "core/core.h"
#include "core/utils.h"
#include "data/game_settings.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "fighter/char_skin.h"
#include "fighter/character.h"
#include "fighter/passives_trigger.h"
#include "match/game_core.h"
#include "match/pickups/bonuses_spawner.h"
#include "match/pickups/flung_item.h"
#include "match/pickups/healths_items_manager.h"
#include "match/pickups/power_up.h"
#include "ui/match/player_data_ui.h"
#include "ui/match/ui_level_progress_effect.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

// A taken item stays out for as long as its sparkle plays.
constexpr float kSparkleSeconds = 1.5f;
constexpr float kHealthPerItem = 100;
constexpr float kRegenerationPeriod = 0.3f;
constexpr int kRegenerationHealth = 5;
constexpr int kPelletExp = 5;

// Pellets lie on even coordinates; an odd one is rounded away from zero.
int SnapToGrid(float coordinate) {
    // `%` keeps the sign of `whole`, so both directions work: 3.7 becomes 3 and then 4, -3.7
    // becomes -3 and then -4, while 2.9 becomes 2 and stays there.
    const int whole = TruncateToInt(coordinate);
    return whole + whole % 2;
}

}  // namespace

void Character::CollisionWithHealth(const Collider& collider) {
    const Ref<HealthItem> item = collider.node->GetInParents<HealthItem>();
    // An item with an owner can be taken by that owner alone, one without an owner by anybody. The
    // `taken` test stops a second contact during the sparkle from healing again.
    if (!item || item->taken || (item->owner && item->owner != this)) return;
    item->TakeEffect();
    after(kSparkleSeconds, [item] { GameCore::Healths->RemoveItem(item); });
    // Without the passive the factor is 1 and the item gives 100; a factor of 1.25 gives 125.
    addHealth(TruncateToLong(passivesTrigger->GetAlhemistFactor() * kHealthPerItem));
}

void Character::CollisionWithPortalCrystal(const Collider& collider) {
    const Ref<PortalCrystal> item = collider.node->GetInParents<PortalCrystal>();
    // Bots leave crystals where they are.
    if (isBot() || !item || item->taken || !item->Takable()) return;
    item->TakeEffect();
    // By then a revive may have swept the field and put this same crystal out again.
    after(kSparkleSeconds, [item] {
        if (item && item->taken) GameCore::RemovePortalCrystal(item);
    });
    setPortalCrystals(CollectedPortalCrystals + 1);
}

bool Character::IsPowerUpActive(PowerUpType type) const {
    return std::ranges::count(activePowerUps, type, &PowerUpActive::type) > 0;
}

// The share of the time still left, from 1 down to 0: 4 seconds left of 10 give 0.4. A type that
// isn't running gives 0, and so does a total time of zero, which would otherwise be a divisor.
float Character::GetPowerUpTimeLeft(PowerUpType type) const {
    const auto active = std::ranges::find(activePowerUps, type, &PowerUpActive::type);
    return active != activePowerUps.end() && active->totalTime > 0 ? active->timeLeft / active->totalTime : 0;
}

void Character::activatePowerUp(const PowerUp& powerUp) {
    const PowerUpConfig* config = powerUp.currentConfig;
    if (!config) return;
    // Taking a type that is already running restarts its time instead of adding to it. This also
    // keeps the list to one entry per type, which `GetPowerUpTimeLeft` relies on when it stops at
    // the first match.
    std::erase_if(activePowerUps, [&](const PowerUpActive& active) { return active.type == config->type; });
    activePowerUps.push_back({config->type, config->duration, config->duration});
}

void Character::updatePowerUpTimers(float dt) {
    for (PowerUpActive& active : activePowerUps) active.timeLeft -= dt;
    // Spent entries go before the loop below, so the plate is never sent a share of zero or less.
    std::erase_if(activePowerUps, [](const PowerUpActive& active) { return active.timeLeft <= 0; });

    playerUI->SetRegenerationActive(isRegenPowerUpActive, false);
    playerUI->SetHasteActive(isHastePowerUpActive, false);
    playerUI->SetQuadDamageActive(isQuadDamagePowerUpActive, false);
    for (const PowerUpActive& active : activePowerUps)
        playerUI->SetPowerUpTimeLeft(active.type, GetPowerUpTimeLeft(active.type));
}

void Character::applyPowerUps(float dt) {
    isRegenPowerUpActive = IsPowerUpActive(PowerUpType::Regenerate);
    isHastePowerUpActive = IsPowerUpActive(PowerUpType::Haste);
    isQuadDamagePowerUpActive = IsPowerUpActive(PowerUpType::QuadDamage);
    effects.powerUpRegenerateEffect->SetActive(isRegenPowerUpActive);
    effects.powerUpHasteEffect->SetActive(isHastePowerUpActive);
    skin->SetQuadDamagePowerUpEffect(isQuadDamagePowerUpActive);

    // The timer advances only while regeneration is active, because `&&` skips the addition
    // otherwise. It restarts from zero, so the excess is dropped and one call heals at most once.
    // With a `dt` of 0.125 the third call reaches 0.375, passes 0.3 and gives 5 health.
    if (isRegenPowerUpActive && (timeFromRegeneration += dt) > kRegenerationPeriod) {
        timeFromRegeneration = 0;
        addHealth(kRegenerationHealth);
    }
}

// Widens square by square from the nearest cell, for as long as a square has a cell within reach.
void Character::checkPoints() {
    const Vec3 position = Position();
    const int baseX = SnapToGrid(position.x);
    const int baseZ = SnapToGrid(position.z);
    bool found = true;
    const auto tryCell = [&](int x, int z) {
        if (!Utils::CheckPlanarDistance(Vec3(x, 0, z), position, 1)) return;
        found = true;
        checkPoint(x, z);
    };
    // Reads and clears `found` in one step. Ring 0 always runs; a later ring runs only if the one
    // before it had a cell within reach, whether or not a pellet lay there. Without the clearing
    // the loop would not end.
    for (int ring = 0; std::exchange(found, false); ++ring) {
        for (int along = 0; along <= ring; ++along) {
            tryCell(baseX + ring, baseZ + along);
            // In ring 0 both calls would name the same cell.
            if (ring > 0) tryCell(baseX + along, baseZ + ring);
        }
    }
}

void Character::checkPoint(int x, int z) {
    // A cell without a pellet to take ends the call here, so nothing below is granted for merely
    // walking over it.
    if (!GameCore::Bonuses->TryToGetPoint(x, z)) return;
    // The collector value is 0 without the passive, and then no healing is attempted.
    if (const int64_t heal = passivesTrigger->GetCollectorValue(); heal > 0) addHealth(heal);
    AddExp(kPelletExp);
    GameCore::AddBottle(viewID, 1);
    effects.collectParticles->Play();
    // Bots get the experience and the bottle as well; the sound and the effects below are for the
    // player alone.
    if (isBot()) return;

    Core::Audio->PlayUI(AudioManager::UISoundType::CollectGem);
    Core::GetFromPool(Core::GameSettings->Prefabs.gemPickUpFX.Name())->SetPosition(Position());
    Core::UI->levelProgressEffect->Emit(Random.Range(1, 3), Position());
}

}  // namespace Zorvane
