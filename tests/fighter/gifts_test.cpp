/*
 * Checks skills and passives in small staged fights, reading health, damage, speed or stun after
 * set stretches of game time. CheckGifts walks a table, resets the fight for each gift and runs
 * the row's lambda, which acts through helpers such as Use, LandAHit and LostTo. Waits made by Run
 * add up within a lambda, so an expected value can depend on the calls before it. A separate test
 * stands an ally near the enemy and checks that the player's blows spare it.
 */
#include <algorithm>

#include "data/game_data.h"
#include "engine/scene/scene.h"
#include "fighter/combat_test.h"
#include "match/hazards/battle_area.h"
#include "match/pickups/bonuses_spawner.h"
#include "match/pickups/healths_items_manager.h"

namespace Zorvane {
namespace {

using enum PerkType;
using testing::ElementsAre;

// The heroes' skills and passives.
class GiftsTest : public CombatTest {
protected:
    struct Gift {
        PerkType type;
        std::function<void()> check;
    };

    // The player has the gift. The first bot stands two paces ahead, and the second three behind.
    void CheckGifts(const std::vector<Gift>& gifts) {
        // Reset comes first and the bots are placed after it, so each check starts from the same
        // two places and moves the bots itself if it needs others. The assignment inside the trace
        // stores the type for Use() to read.
        for (const auto& [type, check] : gifts) {
            SCOPED_TRACE(EnumName(gift = type));
            Reset(type);
            BotAt({0, 0, 2}), BotAt({0, 0, -3}, 1);
            check();
        }
    }

    // Its 0.1 seconds count towards later times: Use() and then Run(1) show the state 1.1 seconds
    // after the press. The field gift must be set first, as it names the picture.
    void Use() {
        Press("Action1");
        Run(0.1f);
        Shot(fmt::format("skill_{}", EnumName(gift)));
    }
    void LandAHit() {
        Throw(Me());
        Run(0.2f);
    }
    void Kill(int bot) { Hurt(Bot(bot), kHealth, &Me()); }
    // Returns the drop in health, not the damage dealt out, so a blow that is softened, ignored or
    // larger than the health left shows as such.
    int64_t LostTo(int64_t damage) {
        const int64_t before = Health(Me());
        Hurt(Me(), damage, &Bot());
        return before - Health(Me());
    }
    // The third bot is turned towards the player's position of the moment, so the throw is aimed
    // even after a skill has moved the player. The result covers every loss within the 0.6
    // seconds, whatever its cause.
    int64_t LostToAThrowFrom(Vec3 position) {
        const int64_t before = Health(Me());
        BotAt(position, 2).rb->SetRotation(LookRotation(Me().Position() - position));
        Throw(Bot(2));
        Run(0.6f);
        return before - Health(Me());
    }
    // Of 400 light blows.
    int CountBlows(const std::function<bool()>& hadTheEffect) {
        int count = 0;
        for (int i = 0; i < 400; ++i) {
            // Refilled before each blow, so that losses do not add up over the 400. Nothing else
            // is reset here: a callback that looks for a lasting mark has to clear it, or the next
            // blow would count it again.
            Health(Me()) = kHealth;
            Hurt(Me(), 1, &Bot());
            count += hadTheEffect();
        }
        return count;
    }
    static float Damage() { return Me().weapon->getFinalDamage(); }
    static std::vector<Character*> Summons() {
        std::vector<Character*> summons = Scene::FindAll<Character>();
        std::erase_if(summons, [](const Character* fighter) { return !fighter->IsSummon() || fighter->isDead(); });
        return summons;
    }

    PerkType gift = None;
};

TEST_F(GiftsTest, Skills) {
    CheckGifts({
        {Dash,
         [&] {
             BotAt({5, 0, 0});
             Use();
             Run(0.5f);
             Press("Action1");
             Run(0.5f);
             EXPECT_NEAR(Me().Position().z, 2.8f, 0.3f) << "the second press is too early";
         }},
        {ShadowDash,
         [&] {
             Use();
             EXPECT_EQ(LostTo(100), 0);
             Run(1);
             EXPECT_EQ(LostTo(100), 100);
         }},
        {AttackDash,
         [&] {
             Use();
             Run(1);
             EXPECT_THAT(Lost(Bot()), IsHitOf(150));
         }},
        {Wall,
         [&] {
             BotAt({1.2f, 0, 3});
             Use();
             // The wall stops a throw from the front, but not one from the other side, nor the
             // player's own. Before the last throw the waits add up to 0.1 + 0.6 + 0.6 + 0.2 + 4 =
             // 5.5 seconds, by which time the wall is gone.
             EXPECT_EQ(LostToAThrowFrom({-1, 0, 5}), 0);
             EXPECT_EQ(LostToAThrowFrom({5, 0, -2}), 100);
             BotAt({0, 0, 2});
             LandAHit();
             EXPECT_THAT(Lost(Bot()), IsHitOf(100));
             Run(4);
             EXPECT_EQ(LostToAThrowFrom({-4, 0, 3}), 100);
         }},
        {Shield,
         [&] {
             Use();
             EXPECT_EQ(LostToAThrowFrom({5, 0, 0}), 0);
             LandAHit();
             EXPECT_THAT(Lost(Bot()), IsHitOf(100));
             Run(2.2f);
             EXPECT_EQ(LostToAThrowFrom({5, 0, 0}), 100);
         }},
        {Invisiable,
         [&] {
             Use();
             EXPECT_TRUE(Me().IsInvisiable && Me().skin->IsOffScreen());
             Press("Fire1");
             EXPECT_FALSE(Me().IsInvisiable || Me().skin->IsOffScreen());
             Run(0.2f);
         }},
        {AstralForm,
         [&] {
             Use();
             EXPECT_FLOAT_EQ(Me().GetMoveSpeed(), 1.5f * kSpeed);
             // Behind the player on the line of a throw from (3, 0, 0), so that one throw shows
             // both that the player loses nothing and that it flies on.
             BotAt({-1.5f, 0, 0});
             EXPECT_EQ(LostToAThrowFrom({3, 0, 0}), 0);
             EXPECT_THAT(Lost(Bot()), IsHitOf(100)) << "flown through";
             Run(2.5f);
             EXPECT_EQ(LostTo(100), 100);
         }},
        {MeleeAttack,
         [&] {
             Use();
             EXPECT_THAT((std::vector{Lost(Bot()), Lost(Bot(1))}), ElementsAre(IsHitOf(200), 0));
         }},
        {MeleeStun,
         [&] {
             Use();
             Run(1.7f);
             EXPECT_TRUE(Bot().isStuned && !Bot(1).isStuned);
             Run(0.3f);
             EXPECT_FALSE(Bot().isStuned);
         }},
        {CircleAttack,
         [&] {
             BotAt({5, 0, 0}, 2);
             Use();
             EXPECT_THAT((std::vector{Lost(Me()), Lost(Bot()), Lost(Bot(1)), Lost(Bot(2))}),
                         ElementsAre(0, IsHitOf(125), IsHitOf(125), 0));
         }},
        {Frostbite,
         [&] {
             Use();
             EXPECT_TRUE(Bot().isStuned && Bot(1).isStuned && !Me().isStuned);
         }},
        {Rage,
         [&] {
             Use();
             EXPECT_EQ(Damage(), 150);
             Press("Fire1");
             Run(0.5f);
             EXPECT_TRUE(Me().weapon->chosenSlot().hasWeaponInHands());
             Run(3.5f);
             EXPECT_EQ(Damage(), 100);
         }},
        {SummonZombie,
         [&] {
             Use();
             Run(3);
             Shot("zombies");
             // A failed ASSERT leaves only this lambda, and CheckGifts goes on to the next gift.
             // It stands before Summons()[0], which needs a summon to be there.
             ASSERT_EQ(Summons().size(), 3);
             EXPECT_EQ(Summons()[0]->perksProgress->maxHealth, 250);
             EXPECT_GT(Lost(Bot()) + Lost(Bot(1)), 0);
             EXPECT_EQ(Lost(Me()), 0);
             for (Character* zombie : Summons()) zombie->Suicide();
         }},
        {SummonElemental,
         [&] {
             BotAt({2, 0, 5});
             Use();
             Run(6);
             ASSERT_EQ(Summons().size(), 1);
             EXPECT_GT(Lost(Bot()) + Lost(Bot(1)), 0);
             EXPECT_EQ(Lost(Me()), 0);
         }},
    });
}

// A new elemental of the player's stands among the victims with one health left, so that any blow of the player's
// would kill it and count as a kill.
TEST_F(GiftsTest, ABlowSparesTheOwnSideAndHitsTheEnemy) {
    struct Row {
        const char* blow;
        PerkType gift;
        Vec3 enemy, summon;
        std::function<void()> strike;
        std::function<bool()> enemyIsHit;
    };
    const auto use = [&] { Press("Action1"), Run(0.1f); };
    const auto blades = [&] { Give(Me(), RotatingWeapon1, 3), Run(1.5f); };
    // The throw is meant for the first bot, and the chain for the second. The elemental stands
    // about 1.2 from the first bot and the second bot about 3.4, so a chain that simply took the
    // nearest fighter would strike the elemental.
    const auto lightning = [&] {
        Give(Me(), Lightning);
        BotAt({3, 0, 4.5f}, 1);
        Throw(Me());
        Run(2.5f);
    };
    const auto lost = [&](int64_t damage) {
        // Copies damage, since the returned check runs after lost() has ended, when a reference to
        // its parameter would dangle.
        return [=, this] { return testing::Value(Lost(Bot()), IsHitOf(damage)); };
    };
    const auto stunned = [&] { return Bot().isStuned; };
    const Row rows[] = {
        {"melee attack", MeleeAttack, {0, 0, 2}, {0.8f, 0, 1.2f}, use, lost(200)},
        {"melee stun", MeleeStun, {0, 0, 2}, {0.8f, 0, 1.2f}, use, stunned},
        {"circle attack", CircleAttack, {0, 0, 2}, {-2, 0, 0}, use, lost(125)},
        {"frostbite", Frostbite, {0, 0, 2}, {-2, 0, 0}, use, stunned},
        {"orbiting blades", None, {-1.4f, 0, 0}, {1.4f, 0, 0}, blades, [&] { return Lost(Bot()) > 0; }},
        {"chain lightning", None, {0, 0, 3}, {1, 0, 3.6f}, lightning, [&] { return Lost(Bot(1)) == 25; }},
    };
    for (const auto& [blow, gift, enemy, summon, strike, enemyIsHit] : rows) {
        SCOPED_TRACE(blow);
        Reset(gift);
        // As while the player thinks over a revive: no brain picks a target, so only the blow under test lands.
        Character::meWaitingForAdsLife = true;
        BotAt(enemy);
        Me().SummonElemental(Core::GameData->Perks.GetPerk(SummonElemental)->upgrades);
        Run(0.3f);
        ASSERT_EQ(Summons().size(), 1);
        Character& elemental = *Summons()[0];
        elemental.PlaceAt(summon);
        Health(elemental) = 1;
        const int kills = Me().Kills;
        strike();
        // The flag is static and would otherwise stay set for the next row.
        Character::meWaitingForAdsLife = false;
        EXPECT_FALSE(elemental.isDead());
        EXPECT_FALSE(elemental.isStuned);
        EXPECT_EQ(Me().Kills, kills);
        EXPECT_TRUE(enemyIsHit());
        if (!elemental.isDead()) elemental.Suicide();
    }
}

TEST_F(GiftsTest, Passives) {
    CheckGifts({
        {pVampiric,
         [&] {
             Health(Me()) = 500;
             // The hits come 0.2 seconds apart and only one heals: 500 + 40 = 540, where two would
             // give 580.
             LandAHit(), LandAHit();
             EXPECT_EQ(Health(Me()), 540) << "the second hit is too early";
         }},
        {pPassion,
         [&] {
             LandAHit(), LandAHit();
             EXPECT_FLOAT_EQ(Damage(), 220);
             Run(5);
             EXPECT_EQ(Damage(), 100);
         }},
        {pPursuit,
         [&] {
             LandAHit(), LandAHit();
             // The boosts multiply: two hits give 1.1664 times the speed, not 1.16.
             EXPECT_FLOAT_EQ(Me().GetMoveSpeed(), kSpeed * 1.08f * 1.08f);
             Run(3.1f);
             EXPECT_EQ(Me().GetMoveSpeed(), kSpeed);
         }},
        {pAdrenalin,
         [&] {
             LandAHit();
             EXPECT_EQ(LostTo(100), 75);
             Run(5);
             EXPECT_EQ(LostTo(100), 100);
         }},
        {pAbsorption,
         [&] {
             Health(Me()) = 100;
             Kill(0), Kill(1);
             EXPECT_EQ(Health(Me()), 350);
         }},
        {pBloodLust,
         [&] {
             Kill(0);
             EXPECT_FLOAT_EQ(Damage(), 130);
             Run(5.1f);
             EXPECT_EQ(Damage(), 100);
         }},
        {pExcitement,
         [&] {
             Kill(0);
             EXPECT_FLOAT_EQ(Me().GetMoveSpeed(), kSpeed * 1.15f);
         }},
        {pMurderer,
         [&] {
             Kill(0), Kill(1);
             // Both kills come before this second Reset, so 100 * 1.05 * 1.05 = 110.25 shows that
             // they outlast it.
             Reset(pMurderer);
             EXPECT_FLOAT_EQ(Damage(), 110.25f) << "a spawn keeps the count";
         }},
        {pEvasion, [&] { EXPECT_NEAR(CountBlows([] { return Lost(Me()) == 0; }), 60, 25); }},
        {pRevenge,
         [&] {
             // Set back to 1 after each look, the counter reads zero again only if the next blow
             // clears it. The expected 160 of 400 is a chance of 40%; the standard deviation is
             // then about 10, so a margin of 35 leaves room for luck.
             auto& reload = const_cast<float&>(Me().weapon->chosenSlot().shotDelayCounter);
             EXPECT_NEAR(CountBlows([&] { return std::exchange(reload, 1) == 0; }), 160, 35);
         }},
        {pCurse, [&] { EXPECT_NEAR(CountBlows([&] { return std::exchange(Bot().isDirted, false); }), 140, 35); }},
        {pBerserk,
         [&] {
             EXPECT_EQ(Damage(), 100);
             Health(Me()) = 250;
             EXPECT_EQ(Damage(), 175);
         }},
        {pCollector,
         [&] {
             Health(Me()) = 500;
             Me().PlaceAt({22, 0, 22});
             Run(0.11f);
             EXPECT_EQ(Health(Me()), 508);
         }},
        {pAlchemist,
         [&] {
             Health(Me()) = 500;
             GameCore::Healths->SpawnHealthItem(kUp, 1, nullptr, nullptr);
             Run(0.2f);
             EXPECT_EQ(Health(Me()), 800);
         }},
        {pFlameAura,
         [&] {
             BotAt({5, 0, 0}, 2);
             Run(1);
             EXPECT_THAT((std::vector{Lost(Me()), Lost(Bot(1)), Lost(Bot(2))}), ElementsAre(0, IsHitOf(60), 0));
         }},
        {pFieryFootprints,
         [&] {
             Do("stick 1 0\nrun 1.2\nstick 0 0");
             Shot("footprints");
             BotAt(Scene::Find<BattleArea>()->node->Position() * Vec3(1, 0, 1));
             Run(1.05f);
             EXPECT_GE(Lost(Bot()), 20);
             EXPECT_EQ(Lost(Me()), 0);
         }},
        {pImmortality,
         [&] {
             Run(5);
             // The blow leaves one health. At 4.9 seconds a second blow takes nothing, and at 5.1
             // seconds a third takes that last point, so the loss is 1 and not 5000.
             EXPECT_EQ(LostTo(5000), kHealth - 1);
             Run(4.9f);
             EXPECT_EQ(LostTo(5000), 0);
             Run(0.2f);
             EXPECT_EQ(LostTo(5000), 1);
         }},
    });
}

}  // namespace
}  // namespace Zorvane
