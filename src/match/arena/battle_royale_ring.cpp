/*
 * Shrinks a circle around a centre picked at random in Init, and tells whether a point lies beyond
 * a share of its radius. The radius is derived from scale, so each change of scale must be
 * followed by applyScale to keep the node in step.
 */
#include "match/arena/battle_royale_ring.h"

#include "core/utils.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "match/game_states.h"
#include "match/modes/game_mode_base.h"

namespace Zorvane {
namespace {

const ComponentType<BattleRoyaleRing> componentType;

// An arena's ring waits until only so many are left; with so many, any ring closes at twice its base rate.
constexpr int kCrowd = 12;

}  // namespace

void BattleRoyaleRing::Describe(Fields& fields) {
    fields.Required("startScale", startScale);
    fields.Required("scaleSpeed", scaleSpeed);
    fields.Required("minScale", minScale);
    fields.Optional("baseRadius", baseRadius);
    fields.Required("spawnPoints", spawnPoints);
}

void BattleRoyaleRing::Init() {
    randomCenter = GetSpawnPoints().empty() ? Vec3(0) : Random.Pick(GetSpawnPoints())->Position();
    scale = startScale;
    startScaling = false;
    node->SetPosition(randomCenter);
    applyScale();
}

bool BattleRoyaleRing::IsNotCloserThan(Vec3 point, float percentage) const {
    return !Utils::CheckPlanarDistance(point, randomCenter, radius() * percentage);
}

void BattleRoyaleRing::OnFrame(float dt) {
    if (!GameStates::IsPlaying() || !GameCore::Me || GameCore::Me->isCharOnIsland || Character::meWaitingForAdsLife)
        return;
    const int left = GameCore::GameMode->LeftPlayers;
    // Once set, it stays set until the next Init, even if the count rises again. Other modes never
    // set it.
    startScaling |= GameCore::TargetGameMode == GameMode::BattleRoyale ||
                    (GameCore::TargetGameMode == GameMode::Arena && left <= kCrowd);
    if (!startScaling) return;

    // With 12 left the factor is 2, with 3 it is 1.25. Without the cast, integer division would
    // give 1 for fewer than 12.
    scale = std::max(minScale, scale - dt * scaleSpeed * (static_cast<float>(left) / kCrowd + 1));
    applyScale();
}

}  // namespace Zorvane
