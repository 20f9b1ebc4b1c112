#pragma once

#include <vector>

#include "data/perk_type.h"
#include "engine/scene/node.h"

namespace Zorvane {

class AudioSource;
class Character;
class ParticleSystem;
class RigidBody;
class Trail;
class WeaponEffectPivot;
struct SpellData;
struct SpellPerk;

// One pooled projectile. Its node's first child is a pivot, and the pivot's first child is what is seen.
//
// When its flight ends it lingers, so that its effects can play out, and then goes back to its pool.
class Bullet : public Component {
public:
    // A copy of the spell's projectile, placed and ready for `Throw`.
    static Bullet* TakeAt(const SpellData& spell, Vec3 position);

    // The visible model starts at `startPosition` and slides onto the line of flight. A fragment (`isSplit`) is slow,
    // hits nothing by touch and does not split again.
    void Throw(const SpellData* thrown, Vec3 direction, Vec3 startPosition, float distance, Character* thrower,
               Character* spared, float factor, bool isSplit);
    // Once for a whole volley.
    void PlayCastSound() const;
    // Back to the pool at once.
    void DestroyBullet();
    bool IsStoped() const { return stop; }

    void Describe(Fields& fields) override;

    // A wave hits each fighter once, whichever of its projectiles touches them.
    Ref<Bullet> waveParentBullet;

private:
    // bullet.cpp: the flight and its contacts
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame(float dt) override { updateBullet(dt); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void readSwitches();
    void setActiveTrails(bool active);
    void updateBullet(float dt);
    void touchObstacle();
    void rebound();
    void playerHit(Character* target);
    bool hasHit(const Character* target) const;
    void runExplosion(bool disableBullet, Character* target);
    void endFlight();
    void halt();
    void releaseWhirlChars();

    // bullet_behaviours.cpp: what spells add
    void updateBehaviours(float dt);
    void updateAutoAim(float dt);
    void updateFireTrail();
    void updateSnowball();
    void updateBurnInRadius(float dt);
    void updateLightningInRadius(float dt);
    void updateStoneForm(float dt);
    void updateWhirl(float dt);
    void applyOnHit(Character* target);
    void applyAtEnd(Character* target);
    void splitIntoIcicles(Character* target);
    void leaveStoneForm();
    void scatterFragments(const SpellData& kind, int count, Vec3 startPosition, Character* spared, float factor);
    void ignite(Character* target) const;
    void stealLife(int64_t damage) const;
    void hitFromAfar(Character* target, float damageShare, float ragdollPower) const;
    void triggerHitPassives() const;
    void turnBy(Vec3 pull);
    Character* getNearesTarget() const;
    std::vector<Character*> targetsWithin(float radius) const;
    bool isTargetOkay(const Character* target) const;
    // A share of the thrower's final damage as it is now, truncated.
    int64_t damageShare(float share) const;

    ParticleSystem* explosion = nullptr;
    ParticleSystem* penetrationFx = nullptr;
    AudioSource* castSound = nullptr;
    AudioSource* impactSound = nullptr;
    RigidBody* rb = nullptr;
    Node* pivot = nullptr;
    Node* bulletView = nullptr;
    WeaponEffectPivot* weaponEffect = nullptr;
    std::vector<Trail*> trails;
    Layer obstaclesLayer;
    LayerMask obstaclesMask;
    float baseScale = 1;
    Vec3 basePosition{0};

    const SpellData* spell = nullptr;
    Ref<Character> owner;
    Ref<Character> dontTouchThisCharacter;
    std::vector<Ref<Character>> hitPlayers;
    float damageFactor = 1;
    float snowBallFactor = 1;
    float maxDistance = 0;
    float distanceCounter = 0;
    Vec3 prevPosition{0};
    float returnTimer = 0;
    bool stop = true;
    bool isSplited = false;
    bool isActiveObstaclesPenetration = false, isActivePlayersPenetration = false, isActiveObstaclesRebound = false;

    // The spell's entries that are looked at in flight; null for those that it lacks.
    const SpellPerk *autoAim{}, *fireTrailSpell{}, *snowballPerk{}, *damageInRadiusPerk{}, *lightningInRadiusPerk{};
    const SpellPerk *stoneFormPerk{}, *whirlPerk{}, *instaBulletPerk{}, *playersPenetrationSpell{},
        *obstaclesPenetrationSpell{};

    // The timers run on from one throw of this copy to the next.
    float autoAimTimer = 0, damageInRadiusTimer = 0, lightningInRadiusTimer = 0, whirlDamageTimer = 0;
    float updateStonFormBotTargetTimer = 0;
    Ref<Character> autoAimTarget;
    Ref<Character> stoneFormBotTarget;
    std::vector<Ref<Character>> whirlChars;
    float fireAreaPrevSpawnDistance = 0;
    Vec3 fireAreaPrevSpawnPos{0};
    int fireAreaTrailIndex = 0;
};

}  // namespace Zorvane
