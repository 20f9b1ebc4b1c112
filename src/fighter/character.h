#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/char_config.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "fighter/char_status.h"
#include "fighter/character_effects.h"
#include "fighter/expiry.h"
#include "match/perks_progress.h"
#include "match/pickups/power_up_type.h"

namespace Zorvane {

class BotController;
class CharSkin;
class CharWeapon;
class PassivesTrigger;
class PlayerDataUI;
class PlayerInput;
class PowerUp;
class RigidBody;
class SummonController;
class Trap;
struct SpellPerk;

// One fighter: the player's hero, a bot or a summon. Only the input component beside it differs.
//
// It is created hidden, dressed (a bot one frame later), spawned, killed and perhaps spawned again; it stays
// registered with the match until its scene goes. Each group below is defined in the file named after it.
class Character : public Component {
public:
    enum class DamageSource { Weapon, Trap, Poison, Punch, Suicide, MagicArea, Lightning, Aoe };

    struct PowerUpActive {
        PowerUpType type;
        float timeLeft;
        float totalTime;
    };

    static constexpr bool isLocalPlayer = true;
    static constexpr float scaleFactor = 1;
    // The player is dead and has not yet answered the revive offer.
    static inline bool meWaitingForAdsLife = false;

    bool isBot() const { return bot != nullptr; }
    bool isMine() const { return !isBot(); }
    bool IsSummon() const { return Summon != nullptr; }
    bool isDead() const { return perksProgress->health == 0; }
    Vec3 Position() const { return node->Position(); }
    // Null unless this is a summon.
    Character* Summoner() const;
    bool IsOnPlayersSide() const { return isMine() || (Summoner() && Summoner()->isMine()); }
    // Neither this fighter, nor its summoner, nor a summon of either.
    bool IsEnemyOf(const Character& other) const;
    bool isTargetOkay(const Character* target) const { return target && !target->isDead() && IsEnemyOf(*target); }
    void PlaySound(AudioClip clip) const;

    // character.cpp: set-up and health
    void Describe(Fields& fields) override;
    void SetVictory(bool active);
    void SetGameLevel(int level);
    void SetHealthPercent(float percent);
    void addHealth(int64_t number);

    // character_spawning.cpp
    void SpawnRandom(bool firstSpawn);
    // A jump, which does not count as distance run.
    void PlaceAt(Vec3 position);

    // character_forms.cpp
    void SetFrosted(bool value);
    void SetDirted(bool value);
    void SetStuned(bool value);
    void SetWhirlActive(bool active) { isWhirlActive = active; }
    void SetActiveStoneForm(bool active, const SpellPerk* perk);
    void SetInvisiable(bool active);
    void SetAstralForm(bool active);
    void SetRage(bool active);

    // character_movement.cpp
    float GetMoveSpeed() const;
    void updateMoveSpeed() { moveSpeed = GetMoveSpeed(); }
    float GetMoveSpeedFactor() const { return moveSpeedFactor; }
    void SetMoveSpeedFactor(float factor);
    void Push(float power, Vec3 direction) { collisionVelocity = direction * power; }
    // Between the stick's frame and the world's.
    Vec3 ToWorldDirection(Vec2 move) const;
    Vec2 ToMoveInput(Vec3 direction) const;
    // A pop-up holds the player still.
    bool blockInput() const;
    void SpawnStepParticles(int stepType);

    // character_damage.cpp
    // On the attacker: turns raw damage into this hit's, and delivers it.
    void ApplyHit(Character* toChar, int64_t damage, DamageSource source, Vec3 ragdollDirection, float ragdollPower);
    // On the victim; `from` may be null. True when it has died of it.
    bool ApplyDamage(int64_t damage, Character* from, bool isCritical, bool poisonAttack, DamageSource damageSource);
    void addStatus(std::unique_ptr<BaseCharStatus> newStatus);
    template <class Status, class... Args>
    void addStatus(Args... timingAndDamage) {
        auto status = std::make_unique<Status>();
        status->build(this, timingAndDamage...);
        addStatus(std::move(status));
    }

    // character_death.cpp
    // Nothing saves a fighter from this. For the player it ends the run.
    void Suicide();

    // character_experience.cpp
    void AddExp(int exp);

    // character_skills.cpp
    void Dash(float power, bool makesUndead, bool attack, float damageFactor);
    void BuildWall(const PerkData* perk);
    void ActivateShield(float duration);
    void StartInvisiable(float time);
    void StartAstralForm(float time);
    void StartRage(float duration);
    void MeleeMagicHit(float damageFactor);
    void MeleeStunHit(float duration);
    void CircleMagicHit(float damageFactor);
    void CircleFrostHit(float duration);
    void SummonZombie(const std::vector<float>& values);
    void SummonElemental(const std::vector<float>& values);

    // character_pickups.cpp
    bool IsPowerUpActive(PowerUpType type) const;
    // As a fraction of its duration.
    float GetPowerUpTimeLeft(PowerUpType type) const;

    Event<int, int> onStatsChanged;          // kills, deaths
    Event<int64_t, int64_t> onChangeHealth;  // health, maximum
    Event<int, int, int> onChangeExp;        // experience, target, level
    Event<Character*, Character*> onKill;    // killer, victim
    Event<Character*> onDead;
    Event<> onLevelUp;
    Event<PerkType, int> onPerksUpgraded;

    int viewID = 0;
    std::string playerName;
    CharConfig charConfigs;
    std::shared_ptr<PerksProgress> perksProgress;

    RigidBody* rb = nullptr;
    CharSkin* skin = nullptr;
    CharWeapon* weapon = nullptr;
    PassivesTrigger* passivesTrigger = nullptr;
    PlayerInput* input = nullptr;
    BotController* bot = nullptr;
    SummonController* Summon = nullptr;
    Ref<PlayerDataUI> playerUI;
    CharacterEffects effects;

    int Kills = 0;
    int Deaths = 0;
    int CollectedPortalCrystals = 0;

    bool Initialized = false;  // dressed
    bool Spawned = false;      // on the field, dead or alive
    bool isVictory = false;
    bool isCharOnIsland = false;
    bool undead = false;  // damage lands but takes no health
    // Change these through their setters.
    bool isFrosted = false, isDirted = false, isStuned = false, isWhirlActive = false, isStoneForm = false;
    bool IsInvisiable = false, IsAstralForm = false, IsRage = false;
    bool isHastePowerUpActive = false, isRegenPowerUpActive = false, isQuadDamagePowerUpActive = false;

private:
    // Runs later unless this fighter is gone by then.
    void after(float seconds, std::function<void()> action);
    // For an effect that is being switched on for `seconds`: `end` switches it off once its latest activation is over.
    // `wasOn` says whether it is on already; if not, whatever switched it off has ended the activations before.
    void lastFor(Expiry& expiry, bool wasOn, float seconds, std::function<void()> end);

    void OnCreate() override;
    void OnDestroy() override;
    void findParts();
    void joinMatch(float degreesPerSecond);
    void dress();
    void SetCharSkin(int skinId);
    void SetCharWeapons(int weaponId);
    void chooseWeaponSlot(int slot);
    void setPlayerName(std::string_view name);
    void SetActive(bool active);
    void onPerksUpgradedCall(PerkType perkType, int perkLevel, bool fromLevelUp);
    void updateMaxHealth();
    void onChangeHealthEvent();
    void updateScale();

    void resetProgress();
    void preparePlayer(bool firstSpawn);
    void seedPerks();
    void takeSpawnPoint();
    void enterField();

    void clearForms();
    void endLastingSkills();
    void disableAllEffects();
    void disablePowerupsEffects();

    void OnEnable() override;
    void OnDisable() override;
    void updateDelta(float dt);
    void updateFixed();
    void onSecondUpdate();
    void steer(float dt);
    void countDistance();
    void updateCloudParticles(float dt);
    void leaveFieryFootprints();
    void burnWithFlameAura();
    bool isOutsideRing() const;

    int64_t reduceDamage(int64_t damage, Character* from, DamageSource damageSource);
    float sourceFactor(DamageSource damageSource) const;
    void creditFeats(const Character& victim, DamageSource damageSource) const;
    void surviveByImmortality();
    void dieBy(Character* from);
    void updateStatuses(float dt);

    void myDeath();
    void endRunByGivingUp();
    void offerRevive();
    void revive();
    void declineRevive();
    void dropPortalCrystals();
    void scatterPortalCrystals(int number);
    void setPortalCrystals(int number);
    void sendFinishGameAnalytics() const;
    static Routine waitAdsAndGoNextArena(Ref<Character> traveller);
    void onInterstialCanceled() { intestialCanceled = true; }

    void countKill(Character* target);
    void addKill(bool checkStreak);
    void addDeath();
    void checkKillStreak();
    void AddKillExp(int victimLevel);

    void showFor(Node* effect, float seconds);

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void punchEffect(Vec3 point) const;
    void touchRotatingWeapon(const Node& touched);
    void touchIslandPoint(const Node& touched);
    void takeHealBonus();
    void takePerkBonus();
    void takeUpgradeBonus(PerkType perk, bool& taken, std::string_view labelTag);
    void updateTraps(float dt);

    void CollisionWithHealth(const Collider& collider);
    void CollisionWithPortalCrystal(const Collider& collider);
    void activatePowerUp(const PowerUp& powerUp);
    void updatePowerUpTimers(float dt);
    void applyPowerUps(float dt);
    void checkPoints();
    void checkPoint(int x, int z);

    Collider* col = nullptr;
    Node* forwardDirection = nullptr;

    float moveSpeed = 0;
    float moveSpeedFactor = 1;
    float turnSpeed = 1000;
    float collisionForce = 10;
    float collisionVelocityDecrease = 25;
    float dashVelocityDecrease = 50;
    Vec3 velocity{0}, collisionVelocity{0}, dashVelocity{0};
    Vec3 lastPosition{0}, prevPosition{0}, prevFieryFootprints{0};
    int stepCounter = 0;
    float cloudParticlesTimer = 0, nonZeroVelocityTimer = 0, prevAngle = 0;

    Expiry undeadEnd, punchEnd, invisibilityEnd, astralFormEnd, rageEnd;
    std::unordered_map<const Node*, Expiry> shownEnds;

    std::vector<std::unique_ptr<BaseCharStatus>> statuses;
    const SpellPerk* stoneFormPerk = nullptr;
    float poisonDamageReductionFactor = 1, weaponDamageReductionFactor = 1;
    float trapsDamageReductionFactor = 1, punchDamageReductionFactor = 1;
    int addPunchDamage = 0;
    int64_t flameAuraDamage = 0;
    bool fieryFootprints = false;

    float deathTimer = 0;
    bool suicied = false;
    int droppedPortalCrystals = 0;
    int killStreakCounter = 0;
    float lastKillTime = 0;

    std::vector<Ref<Trap>> activeTraps;
    float applyTrapDamageTimer = 0;
    std::vector<PowerUpActive> activePowerUps;
    float timeFromRegeneration = 0;
    bool islandBonusHealTaken = false, islandBonusPerkTaken = false;
    bool islandBonusDamageTaken = false, islandBonusMaxHealthTaken = false;
    bool teleportTaken = false;
    bool intestialCanceled = false;
};

}  // namespace Zorvane
