#include "match/hazards/lightning_controller.h"

#include <algorithm>

#include "core/core.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/scene/fields.h"
#include "fighter/char_skin.h"
#include "fighter/character.h"
#include "match/game_core.h"

namespace Zorvane {
namespace {

const ComponentType<LightningController> componentType;

constexpr int kHopDamage = 25;
constexpr float kHopSeconds = 0.5f;
constexpr float kLongestHop = 14;
constexpr float kChestHeight = 0.7f;
constexpr float kBoltStepPerFrame = 0.7f;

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
    if (!chars.empty()) {
        audioSource->Play();
        fighter->ApplyDamage(kHopDamage, owner, false, false, Character::DamageSource::Lightning);
    }
    currentTarget = fighter;
    waitTime = kHopSeconds;
    chars.push_back(fighter);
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
    if (!currentTarget || std::ssize(chars) > maxMoves) return nullptr;
    Character* nearest = nullptr;
    float nearestDistance = kLongestHop;
    for (Character* fighter : GameCore::PlayersInRoom) {
        if (!fighter || fighter->isDead() || fighter == owner ||
            std::ranges::count(chars, fighter, &Ref<Character>::Get) > 0)
            continue;
        const float distance = glm::distance(fighter->Position(), currentTarget->Position());
        if (distance >= nearestDistance || fighter->skin->IsOffScreen()) continue;
        nearest = fighter;
        nearestDistance = distance;
    }
    return nearest;
}

Routine LightningController::StartFromTo(Vec3 from, Ref<Node> target) {
    disableUpdate = true;
    appearAt(from);
    while (target && glm::distance(node->Position(), target->Position()) > 0.1f) {
        node->SetPosition(MoveTowards(node->Position(), target->Position(), kBoltStepPerFrame));
        co_await NextFrame();
    }
    if (target) {
        node->SetPosition(target->Position());
        audioSource->Play();
        co_await Seconds(kHopSeconds);
    }
    Core::ReturnToPool(node);
}

}  // namespace Zorvane
