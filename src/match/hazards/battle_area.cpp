/*
 * Runs a pooled patch of ground that lists its owner's targets inside it and acts on them by a
 * timer. `Init` must come first on each use, since it resets the list, clocks and flag that the
 * last use left behind. Trigger events fill and thin the list, `OnFrame` drives the ticks and the
 * return to the pool, and derived areas decide through the hooks what a tick does.
 */
#include "match/hazards/battle_area.h"

#include <algorithm>

#include "core/core.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"
#include "fighter/fighter_query.h"

namespace Zorvane {
namespace {

const ComponentType<BattleArea> battleAreaType;
const ComponentType<FireArea> fireAreaType;

constexpr float kHeight = 0.1f;
constexpr float kFirstTick = 0.1f;
constexpr float kTickPeriod = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void BattleArea::Describe(Fields& fields) { fields.Required("particles", particles); }

void BattleArea::Init(Character* newOwner, Vec3 pos, float time, int64_t newDamage, float scale) {
    owner = newOwner;
    damage = newDamage;
    timer = time;
    untilTick = kFirstTick;
    stoping = false;
    charsInside.clear();
    node->SetPosition({pos.x, kHeight, pos.z});
    node->SetLocalScale(scale);
    particles->Play();
}

void BattleArea::OnTriggerEnter(Collider& other) {
    Character* fighter = FighterOf(other);
    if (!owner || !owner->isTargetOkay(fighter)) return;
    // Each fighter is listed once, or a repeated enter event would double what it takes per tick.
    if (std::ranges::count(charsInside, fighter, &Ref<Character>::Get) > 0) return;
    charsInside.push_back(fighter);
    onCharAdded(fighter);
}

void BattleArea::OnTriggerExit(Collider& other) {
    Character* fighter = FighterOf(other);
    if (fighter && std::erase_if(charsInside, [=](const Character* inside) { return inside == fighter; }) > 0)
        onCharRemoved(fighter);
}

void BattleArea::OnFrame(float dt) {
    // An owner is destroyed only with its scene, and the area must not burn on in the next.
    if (!owner) return Core::ReturnToPool(node);
    // The first tick comes early and the rest a second apart: a `time` of 3 gives ticks near 0.1,
    // 1.1 and 2.1 s.
    if ((untilTick -= dt) <= 0) tick();
    if ((timer -= dt) <= kFadeSeconds && !std::exchange(stoping, true)) particles->Stop();
    if (timer <= 0) Core::ReturnToPool(node);
}

void BattleArea::tick() {
    untilTick = kTickPeriod;
    std::erase_if(charsInside, [](const Character* fighter) { return !fighter || fighter->isDead(); });
    // Going backwards by index, the loop still visits the rest if a tick takes the current fighter
    // off the list.
    for (auto i = std::ssize(charsInside) - 1; i >= 0; --i) onAreaTicked(charsInside[i]);
}

void FireArea::onAreaTicked(Character* tickChar) {
    if (tickChar->isDead()) return;
    if (!tickChar->ApplyDamage(damage, owner, false, false, Character::DamageSource::MagicArea))
        tickChar->addStatus<CharStatusDirt>(0.95f, 1.0f);
}

}  // namespace Zorvane
