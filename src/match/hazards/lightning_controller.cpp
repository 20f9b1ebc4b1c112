/*
 * Moves one pooled spark in either of two ways. `StartFrom` begins a chain: `OnFrame` holds the
 * spark on its target and, each time the wait runs out, asks `nextTarget` for a fighter not yet in
 * `chars`, to whom `moveTo` draws the bolt and deals the damage; when there is none, the spark
 * goes back to the pool. `StartFromTo` flies to a node as a routine of its own and sets
 * `disableUpdate`, so that `OnFrame` neither moves the spark nor returns it as well.
 */
#include "match/hazards/lightning_controller.h"

#include <algorithm>

#include "core/core.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"
#include "fighter/fighter_query.h"

namespace Zorvane {
namespace {

const ComponentType<LightningController> componentType;

constexpr int kHopDamage = 25;
constexpr float kHopSeconds = 0.5f;
constexpr float kLongestHop = 14;
constexpr float kChestHeight = 0.7f;
constexpr float kBoltStepPerFrame = 0.7f;
constexpr float kZigzagWidth = 0.35f;
// Radians a corner: near half a turn, so that they change sides but are not all alike.
constexpr float kZigzagPace = 2.4f;

}  // namespace

void LightningController::Describe(Fields& fields) {
    fields.Required("audioSource", audioSource);
    fields.Optional("maxMoves", maxMoves);
}

void LightningController::appearAt(Vec3 position) {
    node->SetPosition(position);
    for (ParticleSystem* sparks : node->GetAllInChildren<ParticleSystem>()) {
        sparks->Clear();
        sparks->Play();
    }
    // Cleared after the move, or a reused spark could drag a streak from where it last was.
    for (Trail* trail : node->GetAllInChildren<Trail>()) trail->Clear();
}

void LightningController::StartFrom(Character* newOwner, Character* from) {
    disableUpdate = false;
    owner = newOwner;
    chars.clear();
    appearAt(from->Position() + kChestHeight * kUp);
    moveTo(from);
}

void LightningController::moveTo(Character* fighter) {
    // The list is empty only for the fighter the chain starts from, who is recorded, and so never
    // struck later, but not hurt.
    if (!chars.empty()) {
        drawZigzagTo(fighter->Position() + kChestHeight * kUp);
        audioSource->Play();
        fighter->ApplyDamage(kHopDamage, owner, false, false, Character::DamageSource::Lightning);
    }
    currentTarget = fighter;
    waitTime = kHopSeconds;
    chars.push_back(fighter);
}

// A hop takes no time, so the trails would show it as a straight line.
void LightningController::drawZigzagTo(Vec3 end) const {
    // The bolt starts at the node's present position, so it has to be drawn before `OnFrame` sets
    // the node on the new target.
    const Vec3 start = node->Position();
    const Vec3 aside = Normalized(glm::cross(end - start, kUp)) * kZigzagWidth;
    // The leading 1 keeps the division below from being by zero. A hop of 5 gives 1 + 7 = 8
    // corners, the last at 7/8 of the way; the node's own move covers the rest.
    const int corners = 1 + TruncateToInt(glm::distance(start, end) / kBoltStepPerFrame);
    for (Trail* trail : node->GetAllInChildren<Trail>()) {
        for (int i = 0; i < corners; ++i) {
            const float along = static_cast<float>(i) / static_cast<float>(corners);
            trail->AddPoint(glm::mix(start, end, along) + aside * std::sin(kZigzagPace * static_cast<float>(i)));
        }
    }
}

void LightningController::OnFrame(float dt) {
    if (disableUpdate) return;
    if ((waitTime -= dt) <= 0) {
        Character* next = nextTarget();
        if (!next) return Core::ReturnToPool(node);
        moveTo(next);
    }
    if (currentTarget) node->SetPosition(currentTarget->Position() + kChestHeight * kUp);
}

// It never strikes where the player cannot see.
Character* LightningController::nextTarget() const {
    // `chars` holds the starting fighter too, so with `maxMoves` at 6 the chain ends when it has
    // seven entries, after six hops. A target that is gone ends it at once, as there is no place
    // to search from.
    if (!currentTarget || std::ssize(chars) > maxMoves) return nullptr;
    return NearestFighterInView(currentTarget->Position(), kLongestHop, [this](const Character* fighter) {
        return owner && owner->isTargetOkay(fighter) && std::ranges::count(chars, fighter, &Ref<Character>::Get) == 0;
    });
}

Routine LightningController::StartFromTo(Vec3 from, Ref<Node> target) {
    disableUpdate = true;
    appearAt(from);
    // The last step is a jump, or a fast runner would stay ahead for ever.
    while (target && glm::distance(node->Position(), target->Position()) > kBoltStepPerFrame) {
        node->SetPosition(MoveTowards(node->Position(), target->Position(), kBoltStepPerFrame));
        co_await NextFrame();
    }
    // Checked again because the target can vanish while the routine is suspended; the spark then
    // goes home without the sound or the pause.
    if (target) {
        node->SetPosition(target->Position());
        audioSource->Play();
        co_await Seconds(kHopSeconds);
    }
    Core::ReturnToPool(node);
}

}  // namespace Zorvane
