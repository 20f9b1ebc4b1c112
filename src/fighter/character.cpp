/*
 * Builds a fighter, brings it into the match and keeps its health in step with what is shown.
 * OnCreate collects the parts, sets up the base values and perks, then dresses the fighter and
 * registers it hidden; the player does this at once, a bot one frame later. Dressing goes from
 * skin to skills to weapon, each step using what the one before has set. Health lives in
 * perksProgress, and the methods that change it end in onChangeHealthEvent, which tells the
 * listeners and the health display.
 */
#include "fighter/character.h"

#include <limits>

#include "bots/summon_controller.h"
#include "core/audio_manager.h"
#include "core/core.h"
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
#include "match/arena/char_camera.h"
#include "match/game_core.h"
#include "profile/player_data.h"
#include "profile/quests_manager.h"
#include "services/analytics.h"
#include "ui/match/player_data_ui.h"
#include "ui/match/ui_confirm_game_bonus_ads.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<Character> componentType;
// The flag belongs to the class and not to one fighter, so destroying the fighters does not clear
// it.
const AtShutdown forgetOffer([] { Character::meWaitingForAdsLife = false; });

constexpr int kLongestName = 12;
constexpr float kPlayerTurnSpeed = 1000;
constexpr float kBotTurnSpeed = 540;
constexpr int kNoForwardDirection = 5;  // the analytics' code for this failure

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
    // A summon counts as its summoner: a hero and its summon both resolve to the hero and are no
    // enemies, while two summons of different heroes are. A summon whose owner is gone stands for
    // itself.
    const auto side = [](const Character& fighter) { return fighter.Summoner() ? fighter.Summoner() : &fighter; };
    return side(*this) != side(other);
}

void Character::PlaySound(AudioClip clip) const { Core::Audio->PlayWorldAudio(clip, Position()); }

void Character::after(float seconds, std::function<void()> action) {
    Core::WaitBefore(seconds, Guarded(this, std::move(action)));
}

// Each activation schedules its own end, and only the latest one acts. Switched on for 5 seconds
// and again 3 seconds later, the call at second 5 finds a newer end and does nothing; the one at
// second 8 switches the effect off. The expiry is captured by reference, so it must belong to this
// fighter and keep its address; the guard in `after` covers the fighter's own end.
void Character::lastFor(Expiry& expiry, bool wasOn, float seconds, std::function<void()> end) {
    after(seconds, [&expiry, until = expiry.Extend(seconds, wasOn), end = std::move(end)] {
        if (expiry.IsLatest(until)) end();
    });
}

void Character::OnCreate() {
    findParts();
    viewID = Random.Range(0, std::numeric_limits<int>::max());
    // PerksProgress is built from these values, so they have to be set first. Until it exists,
    // isDead and the health methods have nothing to read.
    charConfigs.SetBaseValues();
    perksProgress = std::make_shared<PerksProgress>(charConfigs);

    forwardDirection = Scene::FindWithTag("ForwardDirection");
    // Without this node the fighter is reported, switched off and never joins the match. It also
    // has no playerUI then, which OnDestroy allows for.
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
    // Bots carry the same parts, but the sound should be heard from the player's place only.
    if (auto* listener = node->GetInChildren<AudioListener>()) listener->SetEnabled(isMine());

    if (isMine()) {
        joinMatch(kPlayerTurnSpeed);
        Core::UI->battle->SetPassive1ReloadProgress(1);
        Core::UI->battle->SetPassive2ReloadProgress(1);
        return;
    }
    // A summon learns whose it is only after it has been made.
    Core::WaitFrameBefore(1, Guarded(this, [this] {
                              // The bot's own set-up must be done before joinMatch, because dress
                              // reads the skin, weapon and name from it.
                              bot->Init();
                              bot->RandomizeBot(true);
                              bot->GetEquipStats();
                              joinMatch(kBotTurnSpeed);
                          }));
}

// A null here carries meaning: no BotController makes this the player's hero, and no
// SummonController means it is not a summon. PassivesTrigger alone is added rather than looked up.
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
    // The pop-up outlives the fighter and may still hold callbacks from its offers. Core::UI can
    // already be gone at this point, hence the test.
    if (isMine() && Core::UI) Core::UI->confirmGameBonusAds->ResetCallbacks();
}

void Character::joinMatch(float degreesPerSecond) {
    turnSpeed = degreesPerSecond;
    updateMoveSpeed();
    dress();
    SetActive(false);
    // Registration comes last, so the match receives a fighter that is already dressed and hidden.
    GameCore::AddPlayer(this);
}

void Character::dress() {
    SetCharSkin(bot ? bot->skinId : Core::Player->CurrentSkin());
    SetCharWeapons(bot ? bot->weaponId : Core::Player->CurrentWeapon());
    // Needs the slot filled by the line before, since the skin is given the id of the weapon held
    // there.
    chooseWeaponSlot(0);
    setPlayerName(bot ? bot->botName : Core::Player->PlayerName);
}

void Character::SetCharSkin(int skinId) {
    // The skin comes first because the two active skills are read from it below.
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

// The limit counts UTF-16 units, so an emoji outside the basic plane uses up two of the twelve.
void Character::setPlayerName(std::string_view name) { playerName = CutToUtf16Length(name, kLongestName); }

void Character::SetActive(bool active) {
    // Only the player's fighter may take or release the camera; hiding a bot must leave it alone.
    if (isMine()) CharCamera::SetCharacter(active ? this : nullptr);
    skin->SetActive(active);
    Spawned = active;
}

void Character::onPerksUpgradedCall(PerkType perkType, int perkLevel, bool fromLevelUp) {
    // Being dead means a health of exactly 0, so a dead fighter's health is left alone here. The
    // reductions and the speed below are read afresh for any perk, and before the event, so its
    // handlers see the new values.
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
    // Sends the level as perksProgress holds it after the change, under the viewID drawn in
    // OnCreate.
    GameCore::SetLevel(viewID, perksProgress->gameLevel);
}

void Character::SetHealthPercent(float percent) {
    perksProgress->health = Scaled(perksProgress->maxHealth, percent);
    onChangeHealthEvent();
}

void Character::addHealth(int64_t number) {
    // Any health above 0 would make isDead false and bring the fighter back without a spawn.
    if (isDead()) return Log::Warning("add health while dead");
    // Stops at the maximum: 90 of 100 plus 30 gives 100. The quest below is still credited with
    // the whole 30.
    perksProgress->health = std::min(perksProgress->health + number, perksProgress->maxHealth);
    if (isMine()) Core::Quests->Trigger(QuestType::q_get_n_lives, number);
    effects.lifestealParticle->Play();
    onChangeHealthEvent();
}

void Character::updateMaxHealth() {
    perksProgress->updateMaxHealth();
    onChangeHealthEvent();
}

// Must follow every change of health or maximum, or listeners and the display keep old numbers. It
// needs the playerUI that OnCreate fetches.
void Character::onChangeHealthEvent() {
    onChangeHealth.Raise(perksProgress->health, perksProgress->maxHealth);
    playerUI->SetHealth(perksProgress->health, perksProgress->maxHealth, IsOnPlayersSide());
}

void Character::updateScale() {
    // Puts the body back on the ground at height 0, and leaves the physics untouched if it is
    // there already.
    if (const Vec3 position = rb->Position(); position.y != 0) rb->SetPosition({position.x, 0, position.z});
    if (isMine()) CharCamera::SetScale(scaleFactor);
    skin->SetSpeedFactor(1);
}

}  // namespace Zorvane
