/*
 * Decides what happens when a fighter bumps into another or touches items, traps, weapons and
 * island points. Entering a trigger is sorted by the tag of the touched node, and staying in one
 * serves power-ups and the free bonuses. Traps are only noted on entry and dropped on exit;
 * updateTraps deals their damage from that list over time. Island bonuses pass through a pop-up or
 * are taken directly, and a flag for each keeps it from being taken twice.
 */
#include <algorithm>

#include "core/audio_manager.h"
#include "core/core.h"
#include "data/game_settings.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "fighter/fighter_query.h"
#include "match/arena/island_points.h"
#include "match/game_core.h"
#include "match/hazards/character_rotating_weapon.h"
#include "match/hazards/trap.h"
#include "match/pickups/power_up.h"
#include "profile/player_data.h"
#include "ui/lobby/offers/ui_developer_message.h"
#include "ui/match/ui_confirm_game_bonus_ads.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

constexpr float kPunchRagdollPower = 150;
constexpr float kPunchEffectSeconds = 2;
constexpr float kTrapPeriod = 1;

void HideLabel(std::string_view tag) {
    // The label may be missing from the scene, and then there is nothing to hide.
    if (Node* label = Scene::FindWithTag(tag)) label->SetActive(false);
}

}  // namespace

// Both fighters hear of the same bump, so each lands its own punch.
void Character::OnCollisionEnter(const Collision& collision) {
    Character* other = FighterOf(collision.other);
    const auto canBump = [](const Character& fighter) {
        return !fighter.isDead() && !fighter.IsSummon() && !fighter.isStoneForm;
    };
    // The whirl is tested on this fighter alone. The other one's handler still runs and pushes
    // both.
    if (!other || !canBump(*this) || !canBump(*other) || isWhirlActive) return;

    const Vec3 towardsOther = Normalized(other->Position() - Position());
    // Push overwrites the velocity rather than adding to it, and each fighter is thrown with its
    // own force. Both handlers therefore set the same two pushes, and hearing of the bump twice
    // does not double them.
    Push(collisionForce, -towardsOther);
    other->Push(other->collisionForce, towardsOther);

    if (perksProgress->GetPerkLevel(PerkType::Punch) <= 0 && addPunchDamage <= 0) return;
    // Only the perk's part is truncated: 5 added damage and a perk value of 12.7 give 17. Either
    // source alone is enough for a punch.
    const int64_t damage = addPunchDamage + TruncateToLong(perksProgress->GetPerkValue(PerkType::Punch));
    ApplyHit(other, damage, DamageSource::Punch, towardsOther, kPunchRagdollPower);
    punchEffect(other->Position());
}

void Character::punchEffect(Vec3 point) const {
    Core::Audio->PlayWorldAudio(AnyOf(Core::GameSettings->Audio.Punches), point);
    const Ref<Node> effect = Core::GetFromPool(Core::GameSettings->Prefabs.GetPunchEffect().Name());
    effect->SetPosition(point);
    // Captures the effect and not the fighter, so it goes back to the pool even if the fighter is
    // gone by then.
    Core::WaitBefore(kPunchEffectSeconds, [effect] { Core::ReturnToPool(effect); });
}

void Character::OnTriggerEnter(Collider& other) {
    if (isDead()) return;
    const Node& touched = *other.node;
    if (touched.tag == "HealthItem") {
        CollisionWithHealth(other);
    } else if (touched.tag == "PortalCrystalItem") {
        CollisionWithPortalCrystal(other);
    } else if (touched.tag == "RotatingWeapon") {
        touchRotatingWeapon(touched);
    } else if (Trap* trap = touched.tag == "Trap" ? touched.Get<Trap>() : nullptr) {
        // A trap already in the list is not added again, or it would hurt twice per period.
        if (std::ranges::count(activeTraps, trap, &Ref<Trap>::Get) > 0) return;
        activeTraps.push_back(trap);
        // Makes the next updateTraps hit at once instead of a second later. The timer is shared,
        // so stepping into a second trap also brings forward the next hit of the first.
        applyTrapDamageTimer = 0;
    } else if (isMine()) {
        touchIslandPoint(touched);
    }
}

void Character::OnTriggerStay(Collider& other) {
    const Node& touched = *other.node;
    // Asked while staying and not on entry, so a stand that becomes ready under a waiting fighter
    // is still picked up.
    if (PowerUp* stand = touched.tag == "PowerUp" ? touched.Get<PowerUp>() : nullptr; stand && stand->isReady) {
        activatePowerUp(*stand);
        stand->PowerUpTaken();
    }
    // Whoever has paid to see no ads gets these two for nothing.
    if (isMine() && Core::Player->Balance().NoAds && touched.layer == Layer::Named("IslandPoints")) {
        // This runs again for as long as the contact lasts, and the flags are what limits each
        // bonus to one.
        if (touched.Get<HealPoint>() && !islandBonusHealTaken) takeHealBonus();
        if (touched.Get<PerkPoint>() && !islandBonusPerkTaken) takePerkBonus();
    }
}

void Character::OnTriggerExit(Collider& other) {
    // Also sweeps out references to traps that no longer exist, whichever trigger was left.
    std::erase_if(activeTraps, [&](const Trap* trap) { return !trap || trap->node == other.node; });
}

void Character::touchRotatingWeapon(const Node& touched) {
    const auto* orbit = touched.GetInParents<CharacterRotatingWeapon>();
    if (!orbit || !orbit->IsDamageApplyed(this)) return;
    Character* attacker = orbit->GetChar();
    // The attacker may be gone while its weapon still circles, and its slot may be empty; the hit
    // then lands without a sound.
    if (const WeaponView* view = attacker ? attacker->weapon->chosenSlot().view : nullptr)
        PlaySound(view->hitBodyAudio);
    // Goes straight to the victim's side of the damage and not through the attacker's ApplyHit,
    // with the damage the orbit supplies.
    ApplyDamage(orbit->GetDamage(), attacker, false, false, DamageSource::Weapon);
}

// A trap's damage is a percentage of its victim's full health.
void Character::updateTraps(float dt) {
    // The timer runs only while the fighter stands in a trap. After the first hit the next follows
    // one second later, and all listed traps strike together.
    if (activeTraps.empty() || (applyTrapDamageTimer -= dt) > 0) return;
    applyTrapDamageTimer = kTrapPeriod;
    for (const Trap* trap : activeTraps) {
        if (!trap) continue;
        // Worked out in floats so that the percentage survives the division: 12 percent of 220 is
        // 26.4 and rounds to 26, whereas 12 / 100 in integers would be 0.
        const int damage =
            RoundToInt(static_cast<float>(trap->damage) / 100 * static_cast<float>(perksProgress->maxHealth));
        ApplyDamage(damage, nullptr, false, false, DamageSource::Trap);
    }
}

void Character::touchIslandPoint(const Node& touched) {
    using Bonus = UIConfirmGameBonusAds::PopupType;
    // The bonus is taken only when the pop-up calls back, and not if the fighter is gone by then.
    // Refusing does nothing and sets no flag, so touching the point again repeats the offer.
    const auto offer = [this](Bonus bonus, auto take) {
        Core::UI->confirmGameBonusAds->Show(
            Guarded(this, take), [] {}, bonus);
    };

    if (touched.tag == "Developer") {
        Core::UI->developerMessage->Show();
    } else if (touched.Get<NextArenaTeleport>() && !teleportTaken && GameCore::ClaimExit()) {
        sendFinishGameAnalytics();
        teleportTaken = true;
        // Started globally with a Ref to the fighter, so the routine is not tied to this node.
        Core::StartCoroutineGlobal(waitAdsAndGoNextArena(this));
    } else if (touched.Get<HealPoint>() && !islandBonusHealTaken) {
        offer(Bonus::Heal, [this] { takeHealBonus(); });
    } else if (touched.Get<PerkPoint>() && !islandBonusPerkTaken) {
        offer(Bonus::Perk, [this] { takePerkBonus(); });
    } else if (touched.Get<DamagePoint>() && !islandBonusDamageTaken) {
        offer(Bonus::Damage,
              [this] { takeUpgradeBonus(PerkType::Damage, islandBonusDamageTaken, "DamageForAdLabel"); });
    } else if (touched.Get<MaxHealthPoint>() && !islandBonusMaxHealthTaken) {
        offer(Bonus::MaxHealth,
              [this] { takeUpgradeBonus(PerkType::MaxHealth, islandBonusMaxHealthTaken, "MaxHealthForAdLabel"); });
    }
}

void Character::takeHealBonus() {
    // The player may die while the offer is open, and filling the health would then undo the
    // death. Leaving before the flag is set keeps the bonus available.
    if (isDead()) return;
    islandBonusHealTaken = true;
    perksProgress->health = perksProgress->maxHealth;
    onChangeHealthEvent();
    HideLabel("HealForAdLabel");
    effects.healParticle->Play();
}

void Character::takePerkBonus() {
    islandBonusPerkTaken = true;
    // Grants a full target's worth of experience, however much has been gathered towards it
    // already.
    AddExp(perksProgress->targetExp());
    HideLabel("PerkForAdLabel");
    effects.perkParticle->Play();
}

void Character::takeUpgradeBonus(PerkType perk, bool& taken, std::string_view labelTag) {
    taken = true;
    // The old value has to be read before the upgrade, because the animation shows both. `taken`
    // refers to the fighter's own flag for this bonus, so setting it closes the offer.
    const std::string before = perksProgress->GetValueForUI(perk, this);
    perksProgress->Upgrade(perk, true);
    Core::UI->battle->ShowPerkAnimation(perk, before, perksProgress->GetValueForUI(perk, this));
    HideLabel(labelTag);
    effects.perkParticle->Play();
}

}  // namespace Zorvane
