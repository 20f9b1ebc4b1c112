/*
 * Brings a fighter into the match, both at first and after a death. `SpawnRandom` is the entry
 * point and runs its steps in a fixed order: old state is cleared, progress and equipment are set
 * up, a place is chosen, and `enterField` at last makes the fighter visible and solid. Bots begin
 * each life with fresh progress, whereas a player's progress is reset on the first spawn only and
 * survives later deaths.
 */
#include "bots/bot_controller.h"
#include "core/audio_manager.h"
#include "core/core.h"
#include "data/game_data.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "fighter/char_skin.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "fighter/tutorial_coach.h"
#include "match/arena/spawn_points.h"
#include "match/game_core.h"
#include "match/hazards/character_rotating_weapon.h"
#include "match/modes/game_mode_base.h"
#include "profile/player_data.h"
#include "ui/match/player_data_ui.h"
#include "ui/match/ui_choose_perk.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

constexpr int64_t kTutorialDamage = 400;

// Later arenas of a world start from the progress that was carried into them.
bool StartsARun() {
    // Every mode other than Arena counts as the start of a run. In Arena a missing arena does not,
    // so the null test also guards the read of its id.
    const ArenaData* arena = GameCore::CurrentArenaData;
    return GameCore::TargetGameMode != GameMode::Arena || (arena && Core::GameData->Worlds.IsOnFirstArena(arena->id));
}

}  // namespace

void Character::SpawnRandom(bool firstSpawn) {
    clearForms();
    if (isBot() || firstSpawn) resetProgress();
    activeTraps.clear();
    activePowerUps.clear();
    deathTimer = 0;
    // Summoned creatures aren't counted as players of the mode.
    if (!IsSummon()) GameCore::GameMode->AddSpawnedPlayer();

    if (isMine()) preparePlayer(firstSpawn);
    // Comes after `preparePlayer`, which may have copied in carried progress or raised perks.
    updateMaxHealth();
    if (isBot()) bot->RandomizeBot(firstSpawn);
    dress();
    if (isBot()) seedPerks();
    playerUI->SetName(playerName);
    takeSpawnPoint();

    if (isBot() && firstSpawn) {
        // Battle royale starts its bots from zero; in other modes the level and kills that the bot
        // already has are published as they are.
        if (GameCore::GameMode->Type() == GameMode::BattleRoyale) perksProgress->gameLevel = Kills = 0;
        GameCore::SetLevel(viewID, perksProgress->gameLevel);
        GameCore::AddKills(viewID, Kills);
    }
    enterField();
}

void Character::resetProgress() {
    charConfigs.SetBaseValues();
    perksProgress = std::make_shared<PerksProgress>(charConfigs);
    // The progress object is new and has no subscribers, so the fighter must subscribe again, and
    // before `seedPerks` raises the first perk.
    perksProgress->onUpgraded.Subscribe(this, &Character::onPerksUpgradedCall);
    // Nothing of the last life's perks may linger.
    poisonDamageReductionFactor = weaponDamageReductionFactor = trapsDamageReductionFactor =
        punchDamageReductionFactor = 1;

    StatsContainer stats = isBot() ? bot->GetEquipStats() : Core::Player->Equipment().GetStats();
    // Replaces the equipment's damage before the stats are applied, so the player's tutorial
    // damage doesn't depend on what is worn.
    if (isMine() && GameCore::TutorialGame) stats.damage = kTutorialDamage;
    charConfigs.setStats(stats);
    // The progress object was built before the stats were set, so the base health is handed to it
    // again.
    perksProgress->baseHealth = charConfigs.baseHealth;
}

void Character::preparePlayer(bool firstSpawn) {
    meWaitingForAdsLife = false;
    TutorialCoach::OnPlayerSpawned();
    // Carried progress and statistics are copied in once. On a respawn the fighter still has its
    // own, and copying again would throw away what was gained since.
    if (firstSpawn) {
        if (GameCore::WorldProgress) perksProgress->CopyFrom(*GameCore::WorldProgress);
        if (GameCore::WorldStats) GameCore::MinePlayerStats->CopyFrom(*GameCore::WorldStats);
        // Progress carried from an earlier arena comes in through the copy above; seeding at each
        // arena would raise the starting perks again.
        if (StartsARun()) seedPerks();
    } else {
        Core::UI->choosePerk->ResetOrder();
    }
    setPortalCrystals(CollectedPortalCrystals);
}

void Character::seedPerks() {
    // Perks come from the skin and from the equipment, and one found in both is raised by both. A
    // perk of level 3 takes three `Upgrade` calls. `std::as_const` makes the two pointers the same
    // type, as the braced list requires.
    for (const std::vector<EquipPerk>* perks : {&skin->SkinData()->perks, &std::as_const(charConfigs.perks)}) {
        for (const auto& [perk, level] : *perks) {
            for (int i = 0; i < level; ++i) perksProgress->Upgrade(perk->type, false);
        }
    }
}

void Character::takeSpawnPoint() {
    SpawnPoints& points = *GameCore::Spawns;
    const Vec3 position =
        (GameCore::TutorialGame ? points.GetTutorialSpawnPoint(isMine()) : points.GetRandomPoint())->Position();
    PlaceAt(position);
    if (isBot())
        rb->SetRotation(LookRotation(position + Vec3{Random.Range(-1.0f, 1.0f), 0, Random.Range(-1.0f, 1.0f)}));
}

void Character::PlaceAt(Vec3 position) {
    rb->SetPosition(position);
    // Moves along with the body, so that the jump doesn't appear as a distance between the two.
    lastPosition = position;
}

void Character::enterField() {
    onChangeHealthEvent();
    weapon->Reset();
    SetActive(true);
    // Physics takes the body back only now that `takeSpawnPoint` has placed it.
    rb->SetKinematic(false);
    updateScale();
    AddExp(0);
    skin->SetDeath(false);
    skin->UpdateRun(false, true);
    col->SetEnabled(true);
    isVictory = false;
    updateMoveSpeed();
    // Not every fighter has an orbiting weapon, hence the null test.
    if (auto* orbit = node->GetInChildren<CharacterRotatingWeapon>()) orbit->CheckLevel();

    // The value is truncated first, so 0.9 counts as no perk.
    if (TruncateToInt(perksProgress->GetPerkValue(PerkType::HealOverTime)) > 0)
        addStatus<CharStatusHealOverTime>(9999.0f, 1.0f);
    if (isMine()) {
        Core::Audio->PlayUI(AudioManager::UISoundType::Respawn);
        Core::UI->battle->UpdatePlayerElements(perksProgress->GetElements(), nullptr);
    }
}

}  // namespace Zorvane
