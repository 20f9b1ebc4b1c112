/*
 * Rolls an arena bot's skill, gear, health and level, then steers it frame by frame.
 * InitArenaValues comes first, since the gear, the spawn values and the level all read the arena
 * data and skill it stores. After that, update picks one course per step: get back inside the
 * ring, wander without a target, back away from an obstacle, chase or flee. The choice between the
 * last two rests on the weapon and on timers shared with the base class.
 */
#include "bots/bot_logic_universal.h"

#include <algorithm>

#include "bots/bot_controller.h"
#include "bots/bot_gear.h"
#include "core/core.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/base/random.h"
#include "engine/system/clock.h"
#include "fighter/character.h"
#include "match/arena/battle_royale_ring.h"
#include "match/game_core.h"
#include "match/modes/game_mode_base.h"
#include "match/pickups/bonuses_spawner.h"

namespace Zorvane {
namespace {

constexpr int kLowestSkill = -1;
constexpr int kHighestLevel = 999;
constexpr float kChasePeriod = 0.2f;
constexpr float kThrowRangeShare = 0.85f;

struct Skill {
    float damageFactor;
    float bonusChaseRange;
    Vec2 aimAngle;  // from, to
    Vec2 chaseDistance;
    float speedFactor;
};

// From the lowest skill on; the last row serves all above it.
constexpr Skill kSkills[] = {
    {0.45f, 3, {10, 20}, {5, 10}, 0.6f}, {0.6f, 3, {5, 15}, {8, 12}, 0.65f}, {0.75f, 4, {3, 10}, {8, 12}, 0.75f},
    {0.9f, 5, {2, 8}, {8, 12}, 0.75f},   {1, 6, {2, 7}, {8, 12}, 0.8f},      {1, 7, {1, 7}, {8, 12}, 0.8f},
};
constexpr int itemsSumBySkillLevel[] = {60, 140, 240, 300, 360, 400, 440, 480, 520, 560, 600, 700, 800};

// Turns a skill level into a row, with level -1 at row 0, and clamps at both ends so that no level
// reads outside the table. The tables differ in length: level 9 gives row 10 of the item sums,
// which is 600, but the last row, 5, of kSkills.
template <class Row, int Count>
const Row& RowFor(const Row (&table)[Count], int skillLevel) {
    return table[std::clamp(skillLevel - kLowestSkill, 0, Count - 1)];
}

}  // namespace

void BotLogicUniversal::InitArenaValues(int world, int arena, bool isFirstSpawn) {
    worldId = world;
    arenaIndex = arena;
    firstSpawn = isFirstSpawn;
    arenaData = Core::GameSettings->ArenaBots.GetBotForArena(worldId, arenaIndex);
    skillLevel = Random.Range(arenaData.skillMinLevel, arenaData.skillMaxLevel + 1);
}

// Reads skillLevel, so the level must be rolled before the gear is first asked for; the initial 0
// would give a budget of 140.
StatsContainer BotLogicUniversal::rollEquipment() {
    return BotGear::ForBudget(RowFor(itemsSumBySkillLevel, skillLevel)).Roll(*c);
}

void BotLogicUniversal::onSpawned() {
    BotLogicHunter::onSpawned();
    const Skill& skill = RowFor(kSkills, skillLevel);
    outcomeDamageFactor = skill.damageFactor;
    bonusChaseRange = skill.bonusChaseRange;
    aimAngle = Random.Range(skill.aimAngle.x, skill.aimAngle.y);
    maxChaseDistance = Random.Range(skill.chaseDistance.x, skill.chaseDistance.y);
    pauseTimeAfterShoot = Random.Range(0.2f, 1.0f);
    randomVector2 = {Random.Range(-0.2f, 0.2f), Random.Range(-0.2f, 0.2f)};

    character->SetMoveSpeedFactor(skill.speedFactor);
    // Bots of arena 0 start with full health. Elsewhere about half do, and the rest start with 30
    // to 95 percent.
    character->SetHealthPercent(arenaIndex == 0 || Random.Value() > 0.5f ? 1 : Random.Range(0.3f, 0.95f));
    character->SetGameLevel(startLevel());
}

// As the field thins, newcomers approach the level of the next arena's bots.
int BotLogicUniversal::startLevel() const {
    const auto clamped = [](int level) { return std::clamp(level, 0, kHighestLevel); };
    const int start = arenaData.startLevel;
    if (firstSpawn) return clamped(start);

    const bool hasNext = Core::GameData->Worlds.GetNextArena(GameCore::CurrentArenaData->id) != nullptr;
    const int next = hasNext ? Core::GameSettings->ArenaBots.GetBotForArena(worldId, arenaIndex + 1).startLevel : start;
    const GameModeBase& mode = *GameCore::GameMode;
    // Slides from start with a full field to next as it empties. With start 10, next 20 and 4 of
    // 10 players left, it is 20 - 10 * 4 / 10 = 16, which the random factor below spreads over
    // roughly 12 to 19. Multiplying before dividing keeps the integer division from dropping the
    // share to 0.
    const int level = next - (mode.MaxPlayers == 0 ? 0 : (next - start) * mode.LeftPlayers / mode.MaxPlayers);
    return clamped(TruncateToInt(static_cast<float>(clamped(level)) * Random.Range(0.8f, 1.2f)));
}

// The player comes last, so bots would rather fight each other.
size_t BotLogicUniversal::firstCandidate() const {
    const auto& room = GameCore::PlayersInRoom;
    // With the player at index 1 this gives 2. If the player is last in the list, the result
    // equals the room's size, so whoever uses it must cope with an index past the end.
    return std::ranges::find(room, GameCore::Me.Get(), &Ref<Character>::Get) - room.begin() + 1;
}

void BotLogicUniversal::update(float deltaTime) {
    if (character->isDead()) return;
    const SpellData* spell = character->perksProgress->Spell();
    // An aimAngle of 10 gives an error of up to 2 each way, or 8 under a spell with
    // x4RandomOffset.
    updateAimError(deltaTime, 0.2f * aimAngle * (spell && spell->x4RandomOffset ? 4 : 1));
    beginStep(deltaTime);
    if (escapeRing()) return;

    updateTarget(deltaTime);
    if (!targetPlayer) return wander();
    if (shotTimer > 0) shotTimer -= deltaTime;
    if (isBackingAway()) return;
    // The bot attacks once its weapon is ready and its own pause has passed. A running shotTimer
    // keeps it on the chase just after a throw, when the weapon is no longer ready.
    const bool attacking = (weaponIsReady() && timerAfterShoot > pauseTimeAfterShoot) || shotTimer > 0;
    attacking ? chase() : runAway(deltaTime);
}

void BotLogicUniversal::chase() {
    // Between two passes the bot keeps its last heading and, as beginStep has let go of the
    // trigger, does not throw.
    if (Clock::Time() - lastChaseUpdate < kChasePeriod) return;
    lastChaseUpdate = Clock::Time();
    faceTarget();
    throwIfLinedUp(kThrowRangeShare);
    // Lets the first runAway after a chase choose its direction at once.
    updateRunFromTargetTimer = 0;
}

void BotLogicUniversal::runAway(float dt) {
    if ((updateRunFromTargetTimer -= dt) > 0) return;
    updateRunFromTargetTimer = Random.Range(0.5f, 1.2f);
    // Points away from the target, skewed by an offset fixed at spawn. The input then stands until
    // the timer runs out, so the bot flees in straight stretches of 0.5 to 1.2 seconds.
    c->Move = character->ToMoveInput(Position() - targetPlayer->Position()) + randomVector2;
}

void BotLogicUniversal::chooseDestination() {
    const Node* stand = GameCore::Bonuses->GetBonusInRaius(Position(), bonusChaseRange);
    if (stand && tryPathTo(stand->Position(), kTightTolerance)) return;

    const Character* player = GameCore::Me;
    // The lambda runs anew for each attempt, so a point that can't be reached is replaced by
    // another. A player outside the ring is not followed; the bot then picks a point near the
    // ring's centre.
    tryPathsTo([&] {
        if (player && !(ring && ring->IsOutside(player->Position())))
            return randomPointAround(player->Position(), 4, 15);
        return ring ? randomPointAround(ring->Center(), 0.05f, kSafeShare * ring->radius())
                    : GameCore::GetRandomPointInMapCorners();
    });
}

}  // namespace Zorvane
