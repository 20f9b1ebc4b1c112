#pragma once

#include <vector>

#include "data/perk_type.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace Zorvane {

class Bullet;
class Character;
class Renderer;
class RigidBody;
class WeaponEffectPivot;
struct PerkData;
struct SkinData;
struct SpellData;
struct SpellPerk;
struct WeaponInSlot;

// The visible side of a fighter, or of the lobby's hero: pooled hero and weapon models, their animation and ragdoll.
// It also turns a throw into projectiles. Without a model, all that would move one does nothing.
class CharSkin : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Character* fighter);

    void SetSkin(int id);
    void SetWeapon(int id);
    void ReturnToPool();
    // Switches the models. `SetVisible` leaves the hero running unseen, and only the player's own ring gives it away.
    void SetActive(bool active);
    void SetVisible(bool visible);
    void UpdateShadow();

    void UpdateRun(bool run, bool force);
    void SetThrow();
    void SetDeath(bool isDead);
    void SetVictory(bool active);
    void SetLobby(bool lobby);
    void SetSpeedFactor(float val);
    void SetQuadDamagePowerUpEffect(bool active);
    void RagdollPush(Vec3 direction, float power);

    const Zorvane::SkinData* SkinData() const { return skinData; }
    int SkinId() const;
    bool IsOffScreen() const;
    // Null while the slot is locked. The player's quality of this hero counts, whoever wears it.
    const PerkData* GetSkinActive(int index) const;
    const PerkData* GetSkinPassive(int index) const;

    // Asks for one volley, which `UpdateBullets` releases when the arm has swung.
    void SpawnBullet();
    void UpdateBullets();
    // Those that are still flying.
    void DestroyBullets();
    void onBulletDestroyed(const Bullet* bullet);

private:
    // The parts of the pooled hero model.
    struct Model {
        Ref<Node> skinView;
        Animator* _animator = nullptr;
        Animator* additionalAnimator = nullptr;
        Node* weaponPivot = nullptr;
        Node* shadowTransform = nullptr;
        RigidBody* pelvisBone = nullptr;
        std::vector<Renderer*> rends;
        std::vector<Collider*> ragdollColliders;
        std::vector<RigidBody*> rigidbodies;
    };

    void OnDestroy() override { ReturnToPool(); }

    void attach(Node* view);
    void returnWeapon();
    void drawHero(bool drawn);
    void showFooting(bool shown);
    void onPerksUpdated(PerkType perkType, int level);
    void updateWeaponSize();
    void SetRagdoll(bool active);
    void setParameter(AnimatorParameter parameter, bool value);
    bool initialized() const { return model.skinView != nullptr; }

    bool isCharacterExist() const;
    void spawnBulletWithDelay(const WeaponInSlot& weaponSlot);
    void throwShotgun(const SpellData& spell, const SpellPerk& shotgun);
    void throwWave(const SpellData& spell, const SpellPerk& wave);
    void throwByPerks(const SpellData& spell);
    Bullet* spawnBullet(const SpellData& spell, Vec3 direction, float sideways, float damageFactor);

    Character* owner = nullptr;
    Node* footing = nullptr;     // marks the ground under a living fighter
    Node* friendRing = nullptr;  // in the footing, for the player's side
    Node* foeRing = nullptr;
    const Zorvane::SkinData* skinData = nullptr;
    Model model;
    Ref<Node> weaponView;
    Ref<WeaponEffectPivot> weaponEffectPivot;
    bool isRunning = false;

    bool spawnBulletRequest = false;
    float bulletDelayCounter = 0;
    std::vector<Ref<Bullet>> spawnedBullets;
};

}  // namespace Zorvane
