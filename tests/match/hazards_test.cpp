/*
 * Checks two lasting sources of damage, the fire area and the orbiting weapons, for whom they
 * hurt, how much and for how long. Both tests place fighters by hand, advance time in small steps
 * and compare health between them. Each has a control that must stay unharmed: the owner, and in
 * the fire area the owner's summons too.
 */
#include "core/core.h"
#include "data/game_settings.h"
#include "engine/scene/scene.h"
#include "fighter/combat_test.h"
#include "match/hazards/battle_area.h"
#include "match/hazards/character_rotating_weapon.h"

namespace Zorvane {
namespace {

using HazardsTest = CombatTest;

// Summons are found among the fighters in the room by comparing the address of their summoner, so
// the owner itself is not included.
std::vector<Character*> SummonsOf(const Character& owner) {
    std::vector<Character*> summons;
    for (Character* fighter : GameCore::PlayersInRoom) {
        if (fighter->Summoner() == &owner) summons.push_back(fighter);
    }
    return summons;
}

// The player's lava pool, with the player, a bot, the player's zombies and another bot's zombies standing in it, none
// of them within a bite of an enemy.
TEST_F(HazardsTest, AFireAreaBurnsTheOtherSideOnceASecondUntilItsTimeIsUp) {
    const Vec3 pool{0, 0, 5};
    Me().PlaceAt(pool);
    Me().SummonZombie({1, 1, 0});
    Bot(1).SummonZombie({1, 1, 0});
    Run(0.1f);
    const std::vector<Character*> mine = SummonsOf(Me()), theirs = SummonsOf(Bot(1));
    // With either group empty, its sum of losses would be 0 and say nothing about whom the fire
    // spares.
    ASSERT_FALSE(mine.empty() || theirs.empty());
    for (int i = 0; i < std::ssize(mine); ++i) mine[i]->PlaceAt(pool + Vec3(3, 0, i - 1));
    for (int i = 0; i < std::ssize(theirs); ++i) theirs[i]->PlaceAt(pool + Vec3(i - 1, 0, 3.5f));
    BotAt(pool - Vec3(3, 0, 0));
    const auto lostBy = [](const std::vector<Character*>& fighters) {
        int64_t lost = 0;
        for (const Character* fighter : fighters)
            lost += fighter->perksProgress->maxHealth - fighter->perksProgress->health;
        return lost;
    };

    auto& area = *Core::GetFromPool<BattleArea>(Core::GameSettings->Prefabs.fireAreaCircle.Name());
    area.Init(&Me(), pool, 3, 10, 5);
    // Seconds after the start, and whether a tick has come since the last glance.
    const std::pair<float, bool> glances[] = {{0.08f, false}, {0.15f, true},  {1.05f, false},
                                              {1.15f, true},  {2.05f, false}, {2.15f, true}};
    float now = 0;
    int64_t lost = 0;
    for (const auto& [at, ticked] : glances) {
        // The times are counted from the start, so each step runs the difference and stores the
        // new time: from 0.08 to 0.15 it runs 0.07 s. The pairs of glances close in on ticks
        // shortly after 0.1, 1.1 and 2.1 s.
        Run(at - std::exchange(now, at));
        EXPECT_EQ(Lost(Bot()) > lost, ticked) << at;
        lost = Lost(Bot());
    }
    Shot("fire_area");
    EXPECT_GT(lostBy(theirs), 0);
    EXPECT_EQ(lostBy(mine), 0);
    EXPECT_EQ(Lost(Me()), 0);

    // This reaches 3.1 s after the start. The area must be gone by then, and the bot's loss
    // unchanged, so no fourth tick may have come.
    Run(0.95f);
    EXPECT_FALSE(area.node->IsActiveInHierarchy()) << "back in its pool";
    EXPECT_EQ(Lost(Bot()), lost);
}

TEST_F(HazardsTest, OrbitingWeaponsSpreadEvenlyAndHurtOthersByTheirNumber) {
    auto& orbit = *Me().node->GetInChildren<CharacterRotatingWeapon>();
    Give(Me(), PerkType::RotatingWeapon1, 3);
    // The numbers in this test follow 40 plus 10 for each weapon: 70 with three, 60 with two, and
    // 40 once a death has removed them.
    EXPECT_EQ(orbit.GetDamage(), 70);

    Run(0.1f);
    Shot("orbit");
    std::vector<float> angles;
    for (const Node* point : Me().node->Find("CharacterRotatingWeapon")->Children()) {
        if (point->IsActive()) angles.push_back(std::atan2(point->LocalPosition().z, point->LocalPosition().x));
    }
    ASSERT_EQ(angles.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The remainder brings a difference into the range of half a turn either way: from 170 to
        // -70 degrees is -240, which becomes 120. The absolute value makes the order of the
        // weapons irrelevant.
        const float apart = glm::degrees(std::remainder(angles[(i + 1) % 3] - angles[i], 2 * kPi));
        EXPECT_NEAR(std::abs(apart), 120, 0.1f);
    }

    // The first to pass knocks the bot away; the player is never hurt by its own.
    BotAt({1, 0, 0});
    // Weapons keep passing during this time, so a loss of exactly 70 shows that the bot was out of
    // reach after the first.
    Run(0.4f);
    EXPECT_EQ(Lost(Bot()), 70);
    EXPECT_EQ(Lost(Me()), 0);

    auto& theirs = *Bot(1).node->GetInChildren<CharacterRotatingWeapon>();
    Give(Bot(1), PerkType::RotatingWeapon1, 2);
    EXPECT_EQ(theirs.GetDamage(), 60);
    Hurt(Bot(1), kHealth);
    EXPECT_EQ(theirs.GetDamage(), 40) << "a death takes them away";
}

}  // namespace
}  // namespace Zorvane
