/*
 * Throws the game's spells and a set of perk combinations in a simulated fight, and checks the
 * damage, the side effects and what remains once the fight is over. Most tests are driven by
 * tables: a row places the fighters, teaches a spell or gives a perk, throws, lets time pass
 * through Run and then reads health and state. Because time moves in explicit steps, each reading
 * belongs to a known moment after the throw. Pooled objects are the state that ties the tests
 * together, so several end by requiring that none is still out. The last test takes pictures of
 * the spells side by side on three ground colours.
 */
#include <set>

#include "data/game_data.h"
#include "engine/base/parse.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/shape.h"
#include "engine/scene/scene.h"
#include "fighter/bullet.h"
#include "fighter/combat_test.h"
#include "match/arena/char_camera.h"
#include "match/hazards/battle_area.h"
#include "match/pickups/flung_item.h"
#include "match/pickups/healths_items_manager.h"
#include "ui/match/ui_game.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

using SpellsTest = CombatTest;

TEST_F(SpellsTest, EverySpellDoesItsWorkOnAGroupAndIsPutAway) {
    // A line of two ahead, one beside the first, and one well off the line.
    const Vec3 places[] = {{0, 0, 4}, {0, 0, 7.4f}, {1.8f, 0, 4}, {-3.2f, 0, 6}};
    struct Spell {
        const char* id;
        int64_t firstHit;       // on the nearest; 0 where that varies
        std::string_view hurt;  // an x for each of the four that is hurt, a ? where that varies
        std::set<std::string> signs;
    };
    const Spell spells[] = {
        {"arcane_bolt", 100, "x..."},
        {"fireball", 100, "x...", {"burnt"}},
        {"water_orb", 110, "x...", {"healed"}},
        {"stone_shot", 130, "x...", {"moved"}},
        {"fire_blast", 115, "x.x.", {"burnt"}},
        {"steam_jet", 145, "xx.."},
        {"magma_glob", 130, "x...", {"fire area", "slowed"}},
        {"frost_shard", 140, "x...", {"frozen"}},
        {"mud_ball", 140, "x...", {"slowed"}},
        {"boulder", 150, "x.x.", {"stunned"}},
        {"phoenix", 120, "xxx?", {"burnt", "fire area", "slowed"}},
        {"sunbeam", 175, "xx.."},
        {"meteor", 150, "x?x?", {"burnt", "many"}},
        {"thunder_orb", 150, "xxxx"},
        {"tornado", 1, "xx..", {"healed", "moved", "whirled"}},
        {"ember_spray", 50, "x??.", {"burnt", "many"}},
        {"tidal_wave", 170, "xxxx", {"many", "moved"}},
        {"avalanche", 0, "xx..", {"frozen", "many"}},
        {"bramble_seed", 160, "x...", {"healed", "heart", "slowed"}},
        {"rolling_stone", 160, "x?x?", {"many", "ridden", "stunned"}},
    };
    // A spell added to the game data without a row here stops the test before any row runs.
    ASSERT_EQ(std::size(spells), Core::GameData->Spells.all.size());

    for (const Spell& spell : spells) {
        SCOPED_TRACE(spell.id);
        Reset();
        // Bot i stands at places[i] and answers for the character at index i of the row's hurt
        // string, so the three must keep the same order.
        for (int i = 0; i < 4; ++i) BotAt(places[i], i);
        Learn(Me(), spell.id);
        // At full health a healing spell would leave nothing to see; the "healed" sign below
        // compares with this same half.
        Health(Me()) = kHealth / 2;
        Character& nearest = Bot();
        int64_t firstHit = 0;
        // Keeps the first loss and ignores later ones, so burning or a second projectile cannot
        // blur the number: after a hit of 100, a further loss leaves firstHit at 100. The callback
        // holds a reference to a local of this loop, so it has to be unsubscribed before the
        // iteration ends.
        nearest.onChangeHealth.Subscribe(
            &Me(), [&](int64_t health, int64_t) { firstHit = firstHit ? firstHit : kHealth - health; });

        std::set<std::string> signs;
        Throw(Me());
        // Sixty glances 0.05 s apart cover three seconds. A sign stays in the set once it has been
        // seen, so an effect that ends early still counts, as long as it lasts over one glance.
        for (int glance = 0; glance < 60; ++glance) {
            // The values are read when the array is built, so it has to be rebuilt on each glance.
            const std::pair<const char*, bool> seen[] = {
                {"burnt", nearest.effects.fireParticles->IsPlaying()},
                {"frozen", nearest.isFrosted},
                {"slowed", nearest.isDirted},
                {"stunned", nearest.isStuned},
                {"whirled", nearest.isWhirlActive},
                {"moved", nearest.Position().z > places[0].z + 1},
                {"ridden", Me().isStoneForm && Me().Position().z > 1},
                {"healed", Health(Me()) > kHealth / 2},
                {"many", Flying().size() > 2},
                {"fire area", Scene::Find<FireArea>() != nullptr},
                {"heart", !GameCore::Healths->OnBoard().empty()},
            };
            for (const auto& [sign, shown] : seen) {
                if (shown) signs.insert(sign);
            }
            // Seven steps have run by now, so the picture shows the spell 0.35 s after the throw.
            if (glance == 7) Shot(spell.id);
            // Two seconds in, the player is put where the heart lies, with the height multiplied
            // away so that the feet stay on the floor. This is how bramble_seed comes to show
            // "healed" as well as "heart".
            if (glance == 40 && signs.contains("heart"))
                Me().PlaceAt(GameCore::Healths->OnBoard()[0]->node->Position() * Vec3(1, 0, 1));
            Run(0.05f);
        }
        nearest.onChangeHealth.Unsubscribe(&Me());

        // The sets must be equal, so a side effect that the row does not list fails the test just
        // as a missing one does.
        EXPECT_EQ(signs, spell.signs);
        if (spell.firstHit > 0) {
            EXPECT_THAT(firstHit, IsHitOf(spell.firstHit));
        }
        // With the three seconds above, 4.5 s have passed since the throw, by which time the
        // effects must have worn off and the pooled objects returned.
        Run(1.5f);
        for (int i = 0; i < 4; ++i) {
            // An x demands a loss and a dot demands none: for "x.x." bots 0 and 2 must have lost
            // health while 1 and 3 are untouched. A question mark passes either way.
            EXPECT_TRUE(spell.hurt[i] == '?' || (spell.hurt[i] == 'x') == (Lost(Bot(i)) > 0)) << "bot " << i;
            EXPECT_FALSE(Bot(i).isWhirlActive || Bot(i).isStuned || Bot(i).isFrosted || Bot(i).isDirted);
        }
        EXPECT_FALSE(Me().isStoneForm);
        EXPECT_THAT(OutOfPools(), IsEmpty());
    }
}

TEST_F(SpellsTest, PerksAndSpellsChooseThePattern) {
    using enum PerkType;
    struct Pattern {
        const char* spell;
        std::vector<PerkType> perks;
        // Whole degrees from straight ahead, one entry for each projectile, compared without
        // regard to order. Repeated headings count, so {0, 0} means two projectiles side by side.
        std::vector<int> headings;
    };
    // Two rows show limits. Five extra bullets give four projectiles, though two already give
    // three, and the tidal wave keeps its seven forward headings with no projectile going
    // backwards despite the perk.
    const Pattern patterns[] = {
        {"arcane_bolt", {}, {0}},
        {"arcane_bolt", {ExtraBullet}, {0, 0}},
        {"arcane_bolt", {ExtraBullet, ExtraBullet}, {0, 11, -11}},
        {"arcane_bolt", std::vector(5, ExtraBullet), {0, 0, 11, -11}},
        {"arcane_bolt", {FiremodeSides, FiremodeBack}, {0, 90, -90, 180}},
        {"tidal_wave", {ExtraBullet, FiremodeBack}, {-26, -19, -11, -4, 4, 11, 19}},
    };
    const auto headings = [] {
        std::vector<int> degrees;
        for (const Bullet* bullet : Flying()) {
            const int yaw = RoundToInt(bullet->node->Yaw());
            // Folds a yaw into -179 to 180, so that left and right differ by sign. A yaw of 349
            // gives 888 % 360 - 179 = -11, and 180 gives 719 % 360 - 179 = 180, not -180.
            degrees.push_back((yaw + 539) % 360 - 179);
        }
        return degrees;
    };
    for (const Pattern& pattern : patterns) {
        Reset();
        Learn(Me(), pattern.spell);
        for (const PerkType perk : pattern.perks) Give(Me(), perk);
        Throw(Me());
        EXPECT_THAT(headings(), UnorderedElementsAreArray(pattern.headings));
    }

    // The spray is checked by its count and its limits, not by exact headings: five projectiles
    // within nine degrees of straight ahead, none of them sent back by the perk.
    Reset();
    Learn(Me(), "ember_spray");
    Give(Me(), FiremodeBack);
    Throw(Me());
    EXPECT_EQ(Flying().size(), 5);
    EXPECT_THAT(headings(), Each(testing::AllOf(testing::Ge(-9), testing::Le(9))));

    Reset();
    // SpawnBullet begins a swing that lets go of the projectile a little later. The second call
    // comes 0.05 s after the first, and the single projectile at the end shows that the first
    // swing was dropped and did not throw as well.
    Me().skin->SpawnBullet();
    Run(0.05f);
    Me().skin->SpawnBullet();
    Run(0.05f);
    EXPECT_THAT(Flying(), IsEmpty()) << "a second throw restarts the swing";
    Run(0.1f);
    EXPECT_EQ(Flying().size(), 1);
}

TEST_F(SpellsTest, ProjectilesMeetWallsAndFighters) {
    const Vec3 beforeWall{-20, 0, 0}, behindWall{-20, 0, 7};
    // A bot throws at the player, who takes no critical hits.
    const auto duel = [&](Vec3 from, Vec3 at) {
        Me().PlaceAt(at);
        Throw(BotAt(from));
        Run(1.3f);
        return Lost(Me());
    };
    Check({
        {"a wall stops it", [&] { EXPECT_EQ(duel(beforeWall, behindWall), 0); }},
        {"also one thrown from right beside the wall",
         [&] {
             EXPECT_EQ(duel({-20, 0, 2.99f}, {-20, 0, 5.1f}), 0);
         }},
        {"but not one thrown away from it",
         [&] {
             EXPECT_EQ(duel({-20, 0, 5.01f}, behindWall), 100);
         }},
        {"a perk passes walls",
         [&] {
             Give(Bot(), PerkType::BulletObstaclesPenetration);
             EXPECT_EQ(duel(beforeWall, behindWall), 100);
         }},
        {"so does the sunbeam",
         [&] {
             Learn(Bot(), "sunbeam");
             EXPECT_EQ(duel(beforeWall, behindWall), 175);
         }},
        {"straight back off a straight wall",
         [&] {
             Learn(Bot(), "mud_ball");
             // The player stands behind the thrower, who throws towards greater z, so the ball can
             // hit only on its way back from the wall. It needs no rebound perk for that, unlike
             // the arcane bolt in the next case.
             EXPECT_EQ(duel({-20, 0, 1.5f}, {-20, 0, -1}), 140);
         }},
        {"mirrored off a slanted one",
         [&] {
             Give(Bot(), PerkType::BulletObstaclesRebound);
             // The player is 3.5 to the side of the throw, so a bolt sent straight back would
             // miss; it has to leave the wall at an angle.
             EXPECT_EQ(duel({-20, 0, 14}, {-23.5f, 0, 17}), 100);
         }},
        {"out of range",
         [&] {
             EXPECT_EQ(duel({0, 0, -10}, Vec3(0)), 0);
         }},
        {"in range with a perk",
         [&] {
             Give(Bot(), PerkType::ThrowDistance);
             EXPECT_EQ(duel({0, 0, -10}, Vec3(0)), 100);
         }},
        {"steam scalds the second worse",
         [&] {
             Learn(Bot(), "steam_jet");
             // This bot stands halfway and takes the jet first. The player behind it loses 181,
             // which is the 145 of a first hit raised by a quarter and rounded down.
             BotAt({0, 0, -3}, 1);
             EXPECT_EQ(duel({0, 0, -6}, Vec3(0)), 181);
         }},
        {"a wave hits once",
         [&] {
             Learn(Bot(), "tidal_wave");
             // The wave is a fan of seven projectiles and the player stands 1.5 away, yet the loss
             // must equal one hit of 170.
             EXPECT_EQ(duel({0, 0, -1.5f}, Vec3(0)), 170);
         }},
        {"a snowball grows",
         [&] {
             Learn(Bot(), "avalanche");
             EXPECT_NEAR(duel({0, 0, -8}, Vec3(0)), 170 * 1.4, 5);
         }},
        {"a water orb curves",
         [&] {
             Learn(Bot(), "water_orb");
             // Thrown straight, the orb would pass 1.6 to the side, so any hit shows that it
             // turned towards the player.
             EXPECT_EQ(duel({1.6f, 0, -6}, Vec3(0)), 110);
         }},
        {"lightning hops to the others in view",
         [&] {
             Give(Me(), PerkType::Lightning);
             // The bolt strikes bot 0, and the lightning must reach bots 1 and 2 for 25 each. Bot
             // 3, at z -11, is the control that must lose nothing, as must the player who threw.
             BotAt({0, 0, 3}), BotAt({4, 0, 4}, 1), BotAt({-5, 0, 1}, 2), BotAt({-5, 0, -11}, 3);
             Throw(Me());
             Run(1.25f);
             Shot("chain_lightning");
             Run(1.5f);
             EXPECT_THAT((std::vector{Lost(Me()), Lost(Bot(1)), Lost(Bot(2)), Lost(Bot(3))}),
                         ElementsAre(0, 25, 25, 0));
             EXPECT_THAT(OutOfPools(), IsEmpty());
         }},
        {"a death takes the thrower's projectiles and frees the whirled",
         [&] {
             Learn(Bot(), "tornado");
             Throw(BotAt({0, 0, -2}));
             Run(0.5f);
             // Without a whirl in progress, the check that the death ends it would pass for
             // nothing.
             ASSERT_TRUE(Me().isWhirlActive);
             Hurt(Bot(), kHealth);
             EXPECT_THAT(Flying(), IsEmpty());
             EXPECT_FALSE(Me().isWhirlActive);
         }},
        {"a throw dies with its thrower",
         [&] {
             // The thrower dies during the swing and comes back 0.2 s later. That is longer than a
             // swing takes, going by the restart check above, so a throw left over from the first
             // life would show in either wait.
             Bot().skin->SpawnBullet();
             Hurt(Bot(), kHealth);
             Run(0.2f);
             Bot().SpawnRandom(false);
             Run(0.2f);
             EXPECT_THAT(Flying(), IsEmpty());
         }},
        {"a rider stays out of the wall",
         [&] {
             Learn(Me(), "rolling_stone");
             Give(Me(), PerkType::BulletObstaclesPenetration);
             Me().PlaceAt(beforeWall);
             Throw(Me());
             Run(1.5f);
             EXPECT_FALSE(Me().isStoneForm);
             // The wall is centred on z 4. The perk lets the stone pass through it, so the ride
             // may end on either side, but not with the rider closer than 0.95 to the middle.
             EXPECT_GT(std::abs(Me().Position().z - 4), 0.95f);
         }},
    });
}

TEST_F(SpellsTest, LeavingWithEverythingPendingLeavesNothingBehind) {
    Reset(PerkType::pFieryFootprints);
    const char* spells[] = {"tornado", "rolling_stone", "phoenix", "thunder_orb"};
    for (int i = 0; i < 4; ++i) {
        Character& bot = BotAt({0.4f * i - 0.4f, 0, -2 - 1.2f * i}, i);
        Learn(bot, spells[i]);
        for (const PerkType perk : {PerkType::Lightning, PerkType::BulletPoison, PerkType::RotatingWeapon1})
            Give(bot, perk);
        bot.skin->SpawnBullet();
        bot.StartRage(3);
        bot.ActivateShield(3);
    }
    // The hit of ten times kHealth further down must not kill the player, who still has to throw,
    // summon and swing after it.
    Health(Me()) = 100 * kHealth;
    Learn(Me(), "meteor");
    Me().SummonZombie({0.25f, 0.35f, 3.5f});
    Run(0.5f);
    Me().BuildWall(Core::GameData->Perks.GetPerk(PerkType::Wall));
    Me().Dash(17, true, true, 1);
    Me().StartInvisiable(3);
    Me().ApplyHit(&Bot(3), 10 * kHealth, Source::Weapon, kForward, 100);
    GameCore::Healths->SpawnHealthItem({5, 1, 5}, 2, nullptr, nullptr);
    GameCore::SpawnPortalCrystal(&Bot(3), nullptr);
    Throw(Me());
    Me().SummonElemental({0.6f, 0.9f, 1});
    Me().skin->SpawnBullet();
    // Makes sure that plenty is pending when the scene changes; with little out of the pools, the
    // empty result at the end would prove nothing.
    ASSERT_GT(OutOfPools().size(), 6);

    Core::LoadLobbyScene(nullptr);
    // The six seconds in the lobby outlast the three-second rage, shields and invisibility, so a
    // timer that survived the change of scene has time to go off and be noticed.
    Do("until uiState Lobby 10\nrun 6");
    EXPECT_THAT(OutOfPools(), IsEmpty());
}

// With ZORVANE_SHOTS set: all twenty in flight and at their ends, on grass, snow and basalt.
TEST_F(SpellsTest, Sheet) {
    constexpr float kDistance = 3.4f;
    const std::vector<SpellData>& spells = Core::GameData->Spells.all;
    Core::UI->battle->node->SetActive(false);
    CharCamera::SetCharacter(nullptr);
    Scene::Find<Camera>()->orthographicSize = 8;
    Me().PlaceAt({0, 0, -25});

    for (const auto& [ground, color] : {std::pair{"grass", "#8fd65a"}, {"snow", "#eef6ff"}, {"basalt", "#4a3c50"}}) {
        Parse(color, Scene::FindWithTag("Floor")->Get<Shape>()->paint.color);
        Run(3);
        // The slowest first, so that all arrive together.
        for (int framesLeft = 60; framesLeft > 0; --framesLeft) {
            for (int i = 0; const SpellData& spell : spells) {
                // Five columns 5.5 apart and rows 5 apart, filled from the left and from the top:
                // spell 7 falls in column 2 of row 1, at x -2 and z 1.8.
                const Vec3 start{5.5f * static_cast<float>(i % 5) - 13, 0, 6.8f - 5 * static_cast<float>(i / 5)};
                ++i;
                // Each spell is thrown in the one frame whose countdown matches its flight time.
                // At a speed of 10 that is 204 / 8 = 25.5, cut to 25, less 1, so it leaves with 24
                // frames to go. A speed below about 4.1 would ask for more than the 60 frames
                // there are, and the spell would never be thrown.
                if (framesLeft != std::max(3, TruncateToInt(60 * kDistance / (0.8f * spell.bulletSpeed)) - 1)) continue;
                Bot().PlaceAt(start);
                Bullet::TakeAt(spell, start)->Throw(&spell, kRight, start + kUp, kDistance, &Bot(), nullptr, 1, false);
                // One bot throws for the whole grid, so it is moved out of the picture after each
                // throw. In stone form it stays, because it is then part of what the picture
                // shows.
                if (!Bot().isStoneForm) Bot().PlaceAt({0, 0, -20});
            }
            Run(1.0f / 60);
        }
        EXPECT_GE(Flying().size(), spells.size() - 1);
        Shot(fmt::format("spells_{}", ground));
        Run(0.22f);
        Shot(fmt::format("impacts_{}", ground));
    }
}

}  // namespace
}  // namespace Zorvane
