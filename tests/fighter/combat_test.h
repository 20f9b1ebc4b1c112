#pragma once

#include <functional>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "fighter/char_skin.h"
#include "fighter/char_weapon.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "support/game_test.h"

namespace Zorvane {

class Bullet;

// A running match in the Dojo: the player and four bots that do only what a test makes them do.
class CombatTest : public GameTest {
protected:
    using Source = Character::DamageSource;

    static constexpr int64_t kHealth = 1000;
    static constexpr int64_t kDamage = 100;
    static constexpr float kSpeed = 4;

    struct Case {
        const char* name;
        std::function<void()> check;
    };

    void SetUp() override;

    // Everyone is spawned anew with the figures above and no perks. The player stands at the origin, the bots out of
    // the way, and all face along z. The player's hero has that one skill or passive.
    void Reset(PerkType gift = PerkType::None);
    // Each after a `Reset`.
    void Check(const std::vector<Case>& cases);
    void Run(float seconds);
    // Until the projectiles have been released.
    void Throw(Character& thrower);
    // A press of the button, as by a finger.
    void Press(std::string_view button);

    static Character& Me() { return *GameCore::Me; }
    Character& Bot(int index = 0) { return *bots.at(index); }
    Character& BotAt(Vec3 position, int index = 0);
    static void Give(Character& fighter, PerkType perk, int levels = 1);
    static void Learn(Character& fighter, std::string_view spell);
    static int64_t& Health(Character& fighter) { return fighter.perksProgress->health; }
    static int64_t Lost(Character& fighter) { return kHealth - Health(fighter); }
    static void Hurt(Character& victim, int64_t damage, Character* from = nullptr, Source source = Source::Weapon);
    static std::vector<Bullet*> Flying();
    // Projectiles and effects that have not gone back to their pools.
    static std::vector<std::string> OutOfPools();

    // Any hit on a bot may be critical.
    static auto IsHitOf(int64_t damage) { return testing::AnyOf(damage, damage * 3 / 2); }

private:
    std::vector<Ref<Character>> bots;
};

}  // namespace Zorvane
