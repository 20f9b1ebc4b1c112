/*
 * Dresses a fighter in hero and weapon models from the pool, drives their animation, ragdoll and
 * shadow, and hands them back. `SetSkin` takes a hero and `attach` gathers its parts into `model`,
 * on which nearly everything else works. `SetWeapon` hangs the weapon on that hero's pivot, so it
 * must follow `SetSkin`, and must be called again after each change of hero because the old weapon
 * goes back too. A null `skinView` means that there is no hero.
 */
#include "fighter/char_skin.h"

#include "core/anim_hashes.h"
#include "core/core.h"
#include "core/scenes_loader.h"
#include "data/game_data.h"
#include "data/weapons_data.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "fighter/char_step.h"
#include "fighter/character.h"
#include "fighter/weapon_pivot.h"
#include "match/weapon_effect_pivot.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

const ComponentType<CharSkin> componentType;

constexpr float kSummonScale = 0.7f;
constexpr float kShadowLift = 0.05f;
constexpr float kRagdollSpin = 5;

// Skills and passives unlock by turns as the hero's quality rises.
const PerkData* Unlocked(const SkinData& hero, const std::vector<const PerkData*>& perks, int index, Quality first) {
    // There are two slots, 0 and 1. An index outside them or beyond the hero's own list gives
    // null.
    if (index < 0 || index > 1 || index >= std::ssize(perks)) return nullptr;
    const int quality = static_cast<int>(Core::Player->Skins().GetCurrentQuality(hero.id));
    // Slot 0 opens at `first` and slot 1 two qualities higher, so a list that starts at q2 needs
    // q2 for slot 0 and two steps more for slot 1.
    return quality >= static_cast<int>(first) + 2 * index ? perks[index] : nullptr;
}

// A pooled node may still have the place and turn of its last use, so both are reset. The scale is
// left to the caller.
void PlaceUnder(Node* view, Node* parent) {
    view->SetParent(parent);
    view->SetLocalPosition(Vec3(0));
    view->SetLocalRotation(kNoRotation);
}

}  // namespace

// Each of these may be absent, which is why `showFooting` checks them one by one.
void CharSkin::Describe(Fields& fields) {
    fields.Optional("footing", footing);
    fields.Optional("friendRing", friendRing);
    fields.Optional("foeRing", foeRing);
}

void CharSkin::Init(Character* fighter) {
    owner = fighter;
    owner->onPerksUpgraded.Subscribe(this, &CharSkin::onPerksUpdated);
}

void CharSkin::SetSkin(int id) {
    // A throw that a death cut short must not go off at the next spawn.
    spawnBulletRequest = false;
    // The old hero and weapon must go back before `model` is overwritten, or nothing would be left
    // to return them by.
    ReturnToPool();
    skinData = &Core::GameData->GetSkin(id);
    Node* view = Core::GetFromPool(skinData->prefab.Name());
    // The skin data is already set here, so the id and the perks answer even when there is no
    // model to show.
    if (!view) return;
    PlaceUnder(view, node);
    // Set for full-sized heroes too, since the pooled model may last have served a summon.
    view->SetLocalScale(owner && owner->IsSummon() ? kSummonScale : 1);
    attach(view);
    // Has to come after `attach`, because it uses the animator without a check.
    SetRagdoll(false);
    UpdateShadow();
}

// The prefab must have an animator, a weapon pivot and a stepper, which are used unchecked. The
// shadow, the second animator and the pelvis may be missing and stay null.
void CharSkin::attach(Node* view) {
    model = {.skinView = view,
             ._animator = view->GetInChildren<Animator>(),
             .weaponPivot = view->GetInChildren<WeaponPivot>()->node,
             .shadowTransform = view->Find("shadow"),
             .rends = view->GetAllInChildren<Renderer>(),
             .ragdollColliders = view->GetAllInChildren<Collider>(),
             .rigidbodies = view->GetAllInChildren<RigidBody>()};
    for (Animator* animator : view->GetAllInChildren<Animator>()) {
        if (animator->node->tag == "AdditinalAnimator") model.additionalAnimator = animator;
    }
    for (RigidBody* body : model.rigidbodies) {
        // The body directly under the view is the root of the ragdoll, the one that takes pushes
        // and leads the shadow.
        if (body->node->Parent() == view) model.pelvisBone = body;
    }

    CharStep* stepper = view->GetInChildren<CharStep>();
    // The owner is looked up at each step, so a hero without a fighter raises no particles. The
    // callbacks are set each time a model is taken, as a pooled one may still have those of its
    // last user.
    const auto footfall = [this](int stepType) {
        return Guarded(this, [=, this] {
            if (owner) owner->SpawnStepParticles(stepType);
        });
    };
    stepper->SetLeftCallback(footfall(1));
    stepper->SetRightCallback(footfall(0));
}

void CharSkin::SetWeapon(int id) {
    // The old weapon goes first, so an id without a prefab leaves the fighter with empty hands.
    returnWeapon();
    const WeaponView& weaponViewData = Core::WeaponsData->GetView(id);
    if (!weaponViewData.prefab) return Log::Error("Weapon view data is null");
    if (!initialized()) return;
    weaponView = Core::GetFromPool(weaponViewData.prefab.Name());
    PlaceUnder(weaponView, model.weaponPivot);
    weaponEffectPivot = weaponView->GetInChildren<WeaponEffectPivot>();
    updateWeaponSize();
}

// The next to take these from the pool must find them as they were made.
void CharSkin::ReturnToPool() {
    // The weapon hangs under the hero, so it must be taken back first or it would go into the pool
    // along with it.
    returnWeapon();
    if (!initialized()) return;
    // Undoes `SetVisible(false)`, which switches renderers off one by one.
    drawHero(true);
    SetRagdoll(false);
    model._animator->WriteDefaultValues();
    UpdateShadow();
    // Emptying `model` in the same step drops all pointers to the parts, so later calls find no
    // hero and a second return does nothing.
    Core::ReturnToPool(std::exchange(model, {}).skinView);
}

void CharSkin::returnWeapon() {
    // The effect can be switched off only while its pivot is still known.
    SetQuadDamagePowerUpEffect(false);
    weaponEffectPivot = nullptr;
    Core::ReturnToPool(std::exchange(weaponView, nullptr));
}

void CharSkin::onPerksUpdated(PerkType perkType, int) {
    if (perkType == PerkType::BulletSize) updateWeaponSize();
}

void CharSkin::updateWeaponSize() {
    if (weaponView) weaponView->SetLocalScale(owner ? owner->perksProgress->GetPerkValue(PerkType::BulletSize) : 1);
}

void CharSkin::SetActive(bool active) {
    showFooting(active);
    if (!initialized()) return;
    model.skinView->SetActive(active);
    if (weaponView) weaponView->SetActive(active);
    // The shadow node is used in the lobby alone. `UpdateShadow` skips an inactive one, so it has
    // to run after this.
    if (model.shadowTransform) model.shadowTransform->SetActive(Scene::Name() == ScenesLoader::Lobby);
    UpdateShadow();
}

void CharSkin::SetVisible(bool visible) {
    if (!initialized()) return;
    drawHero(visible);
    if (weaponView) weaponView->SetActive(visible);
    if (owner && owner->isBot()) showFooting(visible);
}

void CharSkin::drawHero(bool drawn) {
    for (Renderer* renderer : model.rends) renderer->SetEnabled(drawn);
}

void CharSkin::showFooting(bool shown) {
    if (footing) footing->SetActive(shown);
    // The rings need an owner to tell the sides apart. They are set even when the footing is
    // hidden, so they are right once it shows again.
    if (friendRing) friendRing->SetActive(owner->IsOnPlayersSide());
    if (foeRing) foeRing->SetActive(!owner->IsOnPlayersSide());
}

// Follows the pelvis sideways but keeps to the height of the fighter's own node, so a body thrown
// into the air leaves its shadow on the ground.
void CharSkin::UpdateShadow() {
    if (!initialized() || !model.shadowTransform || !model.shadowTransform->IsActive() || !model.pelvisBone) return;
    const Vec3 pelvis = model.pelvisBone->node->Position();
    model.shadowTransform->SetPosition({pelvis.x, node->Position().y + kShadowLift, pelvis.z});
}

void CharSkin::setParameter(AnimatorParameter parameter, bool value) {
    if (!initialized()) return;
    model._animator->SetBool(parameter, value);
    if (model.additionalAnimator) model.additionalAnimator->SetBool(parameter, value);
}

// An unchanged state is skipped unless forced. `SetLobby` forces it, so that the animator is
// written whatever `isRunning` says.
void CharSkin::UpdateRun(bool run, bool force) {
    if (!initialized() || (run == isRunning && !force)) return;
    setParameter(AnimHashes::Run_b, isRunning = run);
}

void CharSkin::SetThrow() { setParameter(AnimHashes::Throw_t, true); }
void CharSkin::SetVictory(bool active) { setParameter(AnimHashes::Victory_t, active); }

void CharSkin::SetDeath(bool isDead) {
    setParameter(AnimHashes::Dead_b, isDead);
    // Coming back to life does not show the footing again. `SetActive` does that.
    if (isDead) showFooting(false);
}

void CharSkin::SetLobby(bool lobby) {
    setParameter(AnimHashes::Lobby_b, lobby);
    UpdateRun(false, true);
    SetDeath(false);
    if (weaponView) PlaceUnder(weaponView, model.weaponPivot);
}

void CharSkin::SetSpeedFactor(float val) {
    if (initialized()) model._animator->SetFloat(AnimHashes::SpeedFactor_f, val);
}

void CharSkin::SetQuadDamagePowerUpEffect(bool active) {
    if (weaponEffectPivot) weaponEffectPivot->SetActiveQuadPowerUpEffect(active);
}

// Animation and physics take turns with the bones: an animator left on would keep overwriting the
// pose of the falling body. There must be a model.
void CharSkin::SetRagdoll(bool active) {
    for (Collider* collider : model.ragdollColliders) collider->SetEnabled(active);
    for (RigidBody* body : model.rigidbodies) body->SetKinematic(!active);
    model._animator->SetEnabled(!active);
}

void CharSkin::RagdollPush(Vec3 direction, float power) {
    if (!initialized()) return;
    SetRagdoll(true);
    if (!model.pelvisBone) return;
    // A level push of full length leaves at 45 degrees: (1, 0, 0) becomes about (0.7, 0.7, 0)
    // times the power.
    model.pelvisBone->AddImpulse(Normalized(direction + kUp) * power);
    model.pelvisBone->SetAngularVelocity(kRagdollSpin * Normalized(ToEuler(Random.Rotation())));
}

// Still names the last hero after `ReturnToPool`, which keeps the skin data.
int CharSkin::SkinId() const { return skinData ? skinData->id : 0; }

bool CharSkin::IsOffScreen() const {
    if (!initialized() || !model.skinView->IsActiveInHierarchy()) return true;
    // The first renderer that is not the shadow stands for the whole body, since a shadow in view
    // does not mean that the hero is.
    const auto isBody = [this](const Renderer* renderer) { return renderer->node != model.shadowTransform; };
    const auto rend = std::ranges::find_if(model.rends, isBody);
    return rend == model.rends.end() || !(*rend)->IsRunning() || !(*rend)->IsInView();
}

const PerkData* CharSkin::GetSkinActive(int index) const {
    return skinData ? Unlocked(*skinData, skinData->skinActives, index, Quality::q2) : nullptr;
}

const PerkData* CharSkin::GetSkinPassive(int index) const {
    return skinData ? Unlocked(*skinData, skinData->skinPassives, index, Quality::q3) : nullptr;
}

}  // namespace Zorvane
