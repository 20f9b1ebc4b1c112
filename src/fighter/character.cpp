#include "fighter/character.h"

#include <limits>

#include "bots/summon_controller.h"
#include "core/audio_manager.h"
#include "core/core.h"
#include "data/game_data.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/shutdown.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "fighter/char_skin.h"
#include "fighter/char_weapon.h"
#include "fighter/passives_trigger.h"
#include "fighter/tutorial_coach.h"
#include "match/arena/char_camera.h"
#include "match/arena/spawn_points.h"
#include "match/game_core.h"
#include "match/hazards/character_rotating_weapon.h"
#include "match/hazards/magic_wall.h"
#include "match/modes/game_mode_base.h"
#include "profile/player_data.h"
#include "profile/quests_manager.h"
#include "services/analytics.h"
#include "ui/match/player_data_ui.h"
#include "ui/match/ui_choose_perk.h"
#include "ui/match/ui_confirm_game_bonus_ads.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<Character> componentType;
const AtShutdown forgetOffer([] { Character::meWaitingForAdsLife = false; });

constexpr int kLongestName = 12;
constexpr float kPlayerTurnSpeed = 1000;
constexpr float kBotTurnSpeed = 540;
constexpr int64_t kTutorialDamage = 400;
constexpr int kNoForwardDirection = 5;  // the analytics' code for this failure

// Later arenas of a world start from the progress that was carried into them.
bool StartsARun() {
    const ArenaData* arena = GameCore::CurrentArenaData;
    return GameCore::TargetGameMode != GameMode::Arena || (arena && Core::GameData->Worlds.IsOnFirstArena(arena->id));
}

}  // namespace

void Character::Describe(Fields& fields) {
    fields.Required("skin", skin);
    fields.Optional("collisionForce", collisionForce);
    fields.Optional("collisionVelocityDecrease", collisionVelocityDecrease);
    fields.Optional("dashVelocityDecrease", dashVelocityDecrease);
    effects.Describe(fields);
}

Character* Character::Summoner() const { return Summon ? Summon->owner.Get() : nullptr; }

bool Character::IsEnemyOf(const Character& other) const {
    const auto side = [](const Character& fighter) { return fighter.Summoner() ? fighter.Summoner() : &fighter; };
    return side(*this) != side(other);
}

void Character::PlaySound(AudioClip clip) const { Core::Audio->PlayWorldAudio(clip, Position()); }

void Character::after(float seconds, std::function<void()> action) {
    Core::WaitBefore(seconds, Guarded(this, std::move(action)));
}

void Character::OnCreate() {
    findParts();
    viewID = Random.Range(0, std::numeric_limits<int>::max());
    charConfigs.SetBaseValues();
    perksProgress = std::make_shared<PerksProgress>(charConfigs);

    forwardDirection = Scene::FindWithTag("ForwardDirection");
    if (!forwardDirection) {
        Core::Analytics->GameFailed(kNoForwardDirection);
        node->SetActive(false);
        return;
    }

    disablePowerupsEffects();
    playerUI = Core::UI->battle->GetPlayerUI(this);
    playerUI->node->SetActive(true);
    weapon->Init();
    skin->Init(this);
    if (auto* listener = node->GetInChildren<AudioListener>()) listener->SetEnabled(isMine());

    if (isMine()) {
        joinMatch(kPlayerTurnSpeed);
        Core::UI->battle->SetPassive1ReloadProgress(1);
        Core::UI->battle->SetPassive2ReloadProgress(1);
        return;
    }
    // A summon learns whose it is only after it has been made.
    Core::WaitFrameBefore(1, Guarded(this, [this] {
                              bot->Init();
                              bot->RandomizeBot(true);
                              bot->GetEquipStats();
                              joinMatch(kBotTurnSpeed);
                          }));
}

void Character::findParts() {
    passivesTrigger = node->AddComponent<PassivesTrigger>(this);
    col = node->Get<CapsuleCollider>();
    rb = node->Get<RigidBody>();
    weapon = node->Get<CharWeapon>();
    input = node->Get<PlayerInput>();
    bot = node->Get<BotController>();
    Summon = node->Get<SummonController>();
}

void Character::OnDestroy() {
    if (playerUI) playerUI->node->SetActive(false);
    if (isMine() && Core::UI) Core::UI->confirmGameBonusAds->ResetCallbacks();
}

void Character::joinMatch(float degreesPerSecond) {
    turnSpeed = degreesPerSecond;
    updateMoveSpeed();
    dress();
    SetActive(false);
    GameCore::AddPlayer(this);
}

void Character::dress() {
    SetCharSkin(bot ? bot->skinId : Core::Player->CurrentSkin());
    SetCharWeapons(bot ? bot->weaponId : Core::Player->CurrentWeapon());
    chooseWeaponSlot(0);
    setPlayerName(bot ? bot->botName : Core::Player->PlayerName);
}

void Character::SetCharSkin(int skinId) {
    skin->SetSkin(skinId);
    flameAuraDamage = passivesTrigger->GetFlameAuraDamage();
    fieryFootprints = passivesTrigger->GetFieryFootprints();
    weapon->SetActions({skin->GetSkinActive(0), skin->GetSkinActive(1)});
    Initialized = true;
}

void Character::SetCharWeapons(int weaponId) { weapon->SetWeapon(weaponId); }

void Character::chooseWeaponSlot(int) {
    if (const WeaponData* held = weapon->chosenSlot().data) skin->SetWeapon(held->id);
}

void Character::setPlayerName(std::string_view name) { playerName = CutToUtf16Length(name, kLongestName); }

void Character::SetActive(bool active) {
    if (isMine()) CharCamera::SetCharacter(active ? this : nullptr);
    skin->SetActive(active);
    Spawned = active;
}

void Character::SpawnRandom(bool firstSpawn) {
    clearForms();
    if (isBot() || firstSpawn) resetProgress();
    activeTraps.clear();
    activePowerUps.clear();
    deathTimer = 0;
    if (!IsSummon()) GameCore::GameMode->AddSpawnedPlayer();

    if (isMine()) preparePlayer(firstSpawn);
    updateMaxHealth();
    if (isBot()) bot->RandomizeBot(firstSpawn);
    dress();
    if (isBot()) seedPerks();
    playerUI->SetName(playerName);
    takeSpawnPoint();

    if (isBot() && firstSpawn) {
        if (GameCore::GameMode->Type() == GameMode::BattleRoyale) perksProgress->gameLevel = Kills = 0;
        GameCore::SetLevel(viewID, perksProgress->gameLevel);
        GameCore::AddKills(viewID, Kills);
    }
    enterField();
}

void Character::clearForms() {
    endLastingSkills();
    for (Node* effect :
         {effects.meleeActionEffect, effects.circleActionEffect, effects.frostbiteEffect, effects.dashParticles->node,
          effects.attackDashParticles->node, effects.shadowDashParticles->node}) {
        effect->SetActive(false);
    }
    isWhirlActive = false;
    statuses.clear();
    disableAllEffects();
}

void Character::endLastingSkills() {
    SetInvisiable(false);
    SetAstralForm(false);
    SetRage(false);
    effects.shieldGraphics->node->SetActive(false);
}

void Character::disableAllEffects() {
    SetDirted(false);
    SetFrosted(false);
    SetStuned(false);
    isStoneForm = false;
    stoneFormPerk = nullptr;
}

void Character::disablePowerupsEffects() {
    effects.powerUpHasteEffect->SetActive(false);
    effects.powerUpRegenerateEffect->SetActive(false);
}

void Character::resetProgress() {
    charConfigs.SetBaseValues();
    perksProgress = std::make_shared<PerksProgress>(charConfigs);
    perksProgress->onUpgraded.Subscribe(this, &Character::onPerksUpgradedCall);
    // Nothing of the last life's perks may linger.
    poisonDamageReductionFactor = weaponDamageReductionFactor = trapsDamageReductionFactor =
        punchDamageReductionFactor = 1;

    StatsContainer stats = isBot() ? bot->GetEquipStats() : Core::Player->Equipment().GetStats();
    if (isMine() && GameCore::TutorialGame) stats.damage = kTutorialDamage;
    charConfigs.setStats(stats);
    perksProgress->baseHealth = charConfigs.baseHealth;
}

void Character::preparePlayer(bool firstSpawn) {
    meWaitingForAdsLife = false;
    TutorialCoach::OnPlayerSpawned();
    if (firstSpawn) {
        if (GameCore::WorldProgress) perksProgress->CopyFrom(*GameCore::WorldProgress);
        if (GameCore::WorldStats) GameCore::MinePlayerStats->CopyFrom(*GameCore::WorldStats);
        if (StartsARun()) seedPerks();
    } else {
        Core::UI->choosePerk->ResetOrder();
    }
    setPortalCrystals(CollectedPortalCrystals);
}

void Character::seedPerks() {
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
    lastPosition = position;
}

void Character::enterField() {
    onChangeHealthEvent();
    weapon->Reset();
    SetActive(true);
    rb->SetKinematic(false);
    updateScale();
    AddExp(0);
    skin->SetDeath(false);
    skin->UpdateRun(false, true);
    col->SetEnabled(true);
    isVictory = false;
    updateMoveSpeed();
    if (auto* orbit = node->GetInChildren<CharacterRotatingWeapon>()) orbit->CheckLevel();

    if (TruncateToInt(perksProgress->GetPerkValue(PerkType::HealOverTime)) > 0)
        addStatus<CharStatusHealOverTime>(9999.0f, 1.0f);
    if (isMine()) {
        Core::Audio->PlayUI(AudioManager::UISoundType::Respawn);
        Core::UI->battle->UpdatePlayerElements(perksProgress->GetElements(), nullptr);
    }
}

void Character::onPerksUpgradedCall(PerkType perkType, int perkLevel, bool fromLevelUp) {
    if (perkType == PerkType::MaxHealth && !isDead()) updateMaxHealth();
    poisonDamageReductionFactor = perksProgress->GetPerkValue(PerkType::LowerDamageFromPoison);
    trapsDamageReductionFactor = perksProgress->GetPerkValue(PerkType::LowerDamageFromTraps);
    punchDamageReductionFactor = perksProgress->GetPerkValue(PerkType::LowerDamageFromPunches);
    weaponDamageReductionFactor = perksProgress->GetPerkValue(PerkType::LowerDamageFromWeapons);
    if (isMine() && fromLevelUp) {
        Core::Analytics->SendSkillUpgrade(EnumName(perkType), EnumName(GameCore::TargetGameMode),
                                          Core::IsLastRequestedGameOnline, perksProgress->gameLevel,
                                          Core::Player->Stats().GamesPlayed);
    }
    updateMoveSpeed();
    onPerksUpgraded.Raise(perkType, perkLevel);
}

void Character::SetVictory(bool active) {
    isVictory = active;
    skin->SetVictory(active);
}

void Character::SetGameLevel(int level) {
    perksProgress->SetGameLevel(level);
    onLevelUp.Raise();
    updateMaxHealth();
    updateScale();
    GameCore::SetLevel(viewID, perksProgress->gameLevel);
}

void Character::SetHealthPercent(float percent) {
    perksProgress->health = Scaled(perksProgress->maxHealth, percent);
    onChangeHealthEvent();
}

void Character::addHealth(int64_t number) {
    if (isDead()) return Log::Warning("add health while dead");
    perksProgress->health = std::min(perksProgress->health + number, perksProgress->maxHealth);
    if (isMine()) Core::Quests->Trigger(QuestType::q_get_n_lives, number);
    effects.lifestealParticle->Play();
    onChangeHealthEvent();
}

void Character::updateMaxHealth() {
    perksProgress->updateMaxHealth();
    onChangeHealthEvent();
}

void Character::onChangeHealthEvent() {
    onChangeHealth.Raise(perksProgress->health, perksProgress->maxHealth);
    playerUI->SetHealth(perksProgress->health, perksProgress->maxHealth, IsOnPlayersSide());
}

void Character::updateScale() {
    if (const Vec3 position = rb->Position(); position.y != 0) rb->SetPosition({position.x, 0, position.z});
    if (isMine()) CharCamera::SetScale(scaleFactor);
    skin->SetSpeedFactor(1);
}

void Character::SetFrosted(bool value) {
    effects.frostMarker->SetActive(isFrosted = value);
    updateMoveSpeed();
}

void Character::SetDirted(bool value) {
    effects.dirtMarker->SetActive(isDirted = value);
    updateMoveSpeed();
}

void Character::SetStuned(bool value) { effects.stunMarker->SetActive(isStuned = value); }

void Character::SetActiveStoneForm(bool active, const SpellPerk* perk) {
    rb->SetKinematic(active);
    stoneFormPerk = perk;
    isStoneForm = active;
    skin->SetActive(!active);
}

void Character::SetInvisiable(bool active) {
    if (std::exchange(IsInvisiable, active) != active) skin->SetVisible(!active);
}

void Character::SetAstralForm(bool active) {
    if (!effects.astralFormGraphics) return;
    effects.astralFormGraphics->SetActive(IsAstralForm = active);
    updateMoveSpeed();
}

void Character::SetRage(bool active) {
    if (effects.rageEffect) effects.rageEffect->SetActive(IsRage = active);
}

}  // namespace Zorvane
