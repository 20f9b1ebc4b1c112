/*
 * Turns a request to throw into a volley of projectiles and keeps track of those in flight.
 * `SpawnBullet` starts a short countdown, and `UpdateBullets` runs it down and releases the
 * volley. The spell's perks then choose between a shotgun, a wave and a volley shaped by the
 * fighter's own perks. All three go through `spawnBullet`, which adds to `spawnedBullets`, and
 * `onBulletDestroyed` takes the projectile out again.
 */
#include "core/core.h"
#include "data/spells_data.h"
#include "engine/base/random.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "fighter/bullet.h"
#include "fighter/char_skin.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"

namespace Zorvane {
namespace {

constexpr float kArmSwingSeconds = 0.075f;
constexpr float kShotgunSpreadDegrees = 9;
constexpr float kShotgunWidth = 0.75f;

// A lean of 0.2 is a turn of about 11 degrees to the right, and a negative one goes left.
struct Shot {
    float sideways;  // where it starts, to the right of the thrower
    float lean;      // how far it heads right for each unit forward
};

// By the level of the extra-bullet perk.
const std::vector<Shot> kVolleys[] = {
    {{0, 0}},
    {{0.35f, 0}, {-0.35f, 0}},
    {{0, 0}, {0.4f, 0.2f}, {-0.4f, -0.2f}},
    {{0.17f, 0}, {-0.17f, 0}, {0.4f, 0.2f}, {-0.4f, -0.2f}},
};

}  // namespace

// A second call before the release restarts the countdown and still gives a single volley.
void CharSkin::SpawnBullet() {
    spawnBulletRequest = true;
    bulletDelayCounter = kArmSwingSeconds;
}

void CharSkin::UpdateBullets() {
    // Counts in fixed steps, so it must run once per step: with a step of 0.02, the fourth call
    // releases the volley. The weapon slot is read then, not at the request.
    if (!spawnBulletRequest || (bulletDelayCounter -= Clock::kStep) > 0) return;
    spawnBulletRequest = false;
    spawnBulletWithDelay(owner->weapon->chosenSlot());
}

bool CharSkin::isCharacterExist() const { return owner && !owner->isDead(); }

void CharSkin::spawnBulletWithDelay(const WeaponInSlot& weaponSlot) {
    // The fighter may have died or lost the weapon while the arm swung, and the throw is then
    // dropped.
    if (!weaponView || !weaponSlot.view || !isCharacterExist()) return;
    const SpellData* spell = owner->perksProgress->Spell();
    if (!spell) {
        Log::Error("No spell for elements: ");
        for (const ElementData* element : owner->perksProgress->GetElements())
            Log::Error("{}", EnumName(element->type));
        return;
    }

    owner->PlaySound(weaponSlot.view->shotAudio);
    // Remembers where the new projectiles begin, so that one cast sound plays for the whole
    // volley. None plays if nothing was thrown.
    const size_t first = spawnedBullets.size();
    // The shotgun goes before the wave, and either one leaves the fighter's extra, side and back
    // shots unused.
    if (const SpellPerk* shotgun = spell->GetPerkData(PerkType::Shotgun)) {
        throwShotgun(*spell, *shotgun);
    } else if (const SpellPerk* wave = spell->GetPerkData(PerkType::Wave)) {
        throwWave(*spell, *wave);
    } else {
        throwByPerks(*spell);
    }
    if (first < spawnedBullets.size()) spawnedBullets[first]->PlayCastSound();
}

void CharSkin::throwShotgun(const SpellData& spell, const SpellPerk& shotgun) {
    // `value` is the number of pellets, and a fraction counts as one more: 4.5 gives 5. Each
    // pellet gets the factor `value2`, a random turn and a random start to the side.
    for (float pellet = 0; pellet < shotgun.value; ++pellet) {
        const Vec3 direction =
            AngleAxis(Random.Range(-kShotgunSpreadDegrees, kShotgunSpreadDegrees), kUp) * node->Forward();
        spawnBullet(spell, direction, Random.Range(-kShotgunWidth, kShotgunWidth), shotgun.value2);
    }
}

// The fan stops one step short of its right edge. All of it shares the first projectile's list of victims.
void CharSkin::throwWave(const SpellData& spell, const SpellPerk& wave) {
    const float halfAngle = wave.value3;
    Bullet* first = nullptr;
    for (float step = 0; step < wave.value; ++step) {
        // With five projectiles and a half angle of 30, the headings are -30, -18, -6, 6 and 18
        // degrees.
        const Vec3 direction = AngleAxis(2 * halfAngle * step / wave.value - halfAngle, kUp) * node->Forward();
        Bullet* bullet = spawnBullet(spell, direction, 0, wave.value2);
        // The first one gets a null parent, and the rest point to it.
        bullet->waveParentBullet = first;
        if (!first) first = bullet;
    }
}

void CharSkin::throwByPerks(const SpellData& spell) {
    const PerksProgress& progress = *owner->perksProgress;
    const Vec3 forward = node->Forward();
    const Vec3 right = node->Right();

    const int extra = progress.GetPerkLevel(PerkType::ExtraBullet);
    // Levels above 3 keep the four-shot volley, but the factor still rises: level 5 throws four
    // shots with a factor of 5 each. Levels 0 and 1 both use 1.
    for (const Shot& shot : kVolleys[std::min<size_t>(extra, std::size(kVolleys) - 1)]) {
        spawnBullet(spell, Normalized(forward + shot.lean * right), shot.sideways,
                    static_cast<float>(std::max(extra, 1)));
    }
    if (progress.GetPerkLevel(PerkType::FiremodeSides) > 0) {
        for (const Vec3& side : {right, -right})
            spawnBullet(spell, side, 0, progress.GetPerkValue(PerkType::FiremodeSides));
    }
    if (progress.GetPerkLevel(PerkType::FiremodeBack) > 0)
        spawnBullet(spell, -forward, 0, progress.GetPerkValue(PerkType::FiremodeBack));
}

Bullet* CharSkin::spawnBullet(const SpellData& spell, Vec3 direction, float sideways, float damageFactor) {
    Bullet* bullet = Bullet::TakeAt(spell, node->Position() + sideways * node->Right());
    // The projectile itself starts beside the fighter's node, while its view starts at the weapon,
    // so it seems to leave the hand.
    const Vec3 viewStartPosition = weaponView->Position();
    bullet->Throw(&spell, direction, viewStartPosition, owner->weapon->chosenSlot().distance, owner, nullptr,
                  damageFactor, false);
    spawnedBullets.push_back(bullet);
    return bullet;
}

void CharSkin::DestroyBullets() {
    // Goes through a copy, because `onBulletDestroyed` erases from the list and would break a loop
    // over it.
    for (Bullet* bullet : std::vector(spawnedBullets)) {
        if (bullet && !bullet->IsStoped()) bullet->DestroyBullet();
    }
}

void CharSkin::onBulletDestroyed(const Bullet* bullet) {
    std::erase_if(spawnedBullets, [bullet](const Bullet* spawned) { return spawned == bullet; });
}

}  // namespace Zorvane
