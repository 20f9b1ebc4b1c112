/*
 * Checks a fighter's rules in a live match: movement, the way from a hit to lost health, statuses,
 * reloading, the unlocking of gifts, kills, power-ups and giving up. Most tests set a state by
 * hand, let the match run for a measured time and compare health, position or counters with
 * figures worked out from the fixture's 1000 health and speed of 4. Hurt applies plain damage,
 * while ApplyHit takes the longer road on which attackers' bonuses and critical hits come in.
 * Tables and named cases start from a fresh Reset, so their order does not matter.
 */
#include "bots/bot_controller.h"
#include "core/localization.h"
#include "data/game_data.h"
#include "drive/observer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "fighter/bullet.h"
#include "fighter/combat_test.h"
#include "match/hazards/magic_wall.h"
#include "match/pickups/healths_items_manager.h"
#include "match/pickups/power_up.h"
#include "match/pun_connection.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

using testing::ElementsAre;

class FighterTest : public CombatTest {
protected:
    // How often the lobby is loaded from now on.
    int LobbyLoadsWithin(float seconds) {
        int loads = 0;
        // Counts every raise of the event, whichever scene was loaded. The handler refers to a
        // local, so it has to be unsubscribed before the return.
        Scene::onLoaded.Subscribe(Core::Instance, [&] { ++loads; });
        Run(seconds);
        Scene::onLoaded.Unsubscribe(Core::Instance);
        return loads;
    }
};

TEST_F(FighterTest, RunsSmoothlyByTheStickAndThrowsWhileTheButtonIsHeld) {
    const float metersBefore = GameCore::MinePlayerStats->MetersRun;
    // The first 0.3 s are for getting up to speed, so that the frames measured below are all at
    // full pace.
    Do("stick 1 0\nrun 0.3");
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = Me().Position();
        Run(1.0f / 60);
        // At speed 4 a frame covers 4 / 60, about 0.067. Checking each frame catches jerks that an
        // average would hide.
        ASSERT_NEAR(Me().Position().x - before.x, kSpeed / 60, 0.002f) << "frame " << frame;
    }
    Do("stick 0 0\nrun 0.1");
    Me().SpawnRandom(false);
    Run(0.1f);
    // The stick was held for 0.3 + 0.5 s, which makes 0.8 * 4 = 3.2 metres. The jump to a spawn
    // point in between must not be added.
    EXPECT_NEAR(GameCore::MinePlayerStats->MetersRun - metersBefore, 0.8f * kSpeed, 0.3f) << "a spawn is no run";

    Reset();
    Do("hold Fire1 on\nrun 2.2\nhold Fire1 off");
    // Counts stopped bullets as well, so a throw is not missed because its bullet has already
    // landed.
    EXPECT_EQ(Scene::FindAll<Bullet>().size(), 3);
}

TEST_F(FighterTest, DefencesApplyBySource) {
    using enum PerkType;
    struct Row {
        PerkType defence;
        Source source;
        int64_t lost;
    };
    // Health lost out of 100. The weapon defence also covers magic areas and area damage, but
    // neither lightning nor traps.
    const Row rows[] = {
        {LowerDamageFromWeapons, Source::Weapon, 88}, {LowerDamageFromWeapons, Source::MagicArea, 88},
        {LowerDamageFromWeapons, Source::Aoe, 88},    {LowerDamageFromWeapons, Source::Lightning, 100},
        {LowerDamageFromWeapons, Source::Trap, 100},  {LowerDamageFromTraps, Source::Trap, 70},
        {LowerDamageFromPoison, Source::Poison, 75},  {LowerDamageFromPunches, Source::Punch, 70},
    };
    for (const auto& [defence, source, lost] : rows) {
        Reset();
        Give(Me(), defence);
        Hurt(Me(), 100, &Bot(), source);
        EXPECT_EQ(Lost(Me()), lost) << EnumName(defence) << " against " << EnumName(source);
    }
}

TEST_F(FighterTest, DamageRoad) {
    // Returns the health really lost, not the damage asked for, so every modifier on the way shows
    // in the result.
    const auto hit = [](Character& attacker, Character& victim, int64_t damage) {
        const int64_t before = Health(victim);
        attacker.ApplyHit(&victim, damage, Source::Weapon, kForward, 100);
        return before - Health(victim);
    };
    const auto criticalsIn400 = [&](Character& attacker, Character& victim) {
        int criticals = 0;
        for (int i = 0; i < 400; ++i) {
            // Refilled before each hit, or the victim would be dead after a few and the rest would
            // count for nothing.
            Health(victim) = kHealth;
            // A critical hit does half as much again, so exactly 150 marks one.
            criticals += hit(attacker, victim, 100) == 150;
        }
        return criticals;
    };
    Check({
        {"a hit takes at least 1", [&] { EXPECT_EQ(hit(Bot(), Me(), 0), 1); }},
        {"only bots take critical hits",
         [&] {
             // One hit in ten is critical by default, which gives 40 in 400. The spread is about
             // 6, so a margin of 20 rarely fails by chance.
             EXPECT_NEAR(criticalsIn400(Me(), Bot()), 40, 20);
             Give(Bot(), PerkType::CritChance, 8);
             // Eight levels raise the chance to one half, which gives 200 in 400. The spread is
             // about 10 here, hence the wider margin.
             EXPECT_NEAR(criticalsIn400(Bot(), Bot(1)), 200, 35);
             EXPECT_EQ(criticalsIn400(Bot(), Me()), 0);
         }},
        {"quad damage",
         [&] {
             Bot().isQuadDamagePowerUpActive = true;
             EXPECT_EQ(hit(Bot(), Me(), 100), 400);
         }},
        {"the player finishes off, a bot does not",
         [&] {
             // 110 is just more than one plain hit of 100, so 10 would be left.
             Health(Bot()) = Health(Me()) = 110;
             // The player's hit takes the last 10 as well. A critical hit gives the same 110, so
             // chance cannot upset this.
             EXPECT_EQ(hit(Me(), Bot(), 100), 110);
             EXPECT_EQ(hit(Bot(1), Me(), 100), 100);
         }},
        {"a bot's brain scales what the player takes",
         [&] {
             Bot().bot->botLogic->outcomeDamageFactor = 0.5f;
             EXPECT_EQ(hit(Bot(), Me(), 100), 50);
         }},
        {"stone form softens",
         [&] {
             Me().SetActiveStoneForm(true,
                                     Core::GameData->Spells.Find("rolling_stone")->GetPerkData(PerkType::StoneForm));
             EXPECT_EQ(hit(Bot(), Me(), 100), 30);
         }},
        {"four states spare",
         [&] {
             // Pointers to the flags let each state be tried alone. It is switched off again
             // before the next, so that none hides behind another, and 5000 would kill if it came
             // through.
             for (bool* state : {&Me().undead, &Me().IsAstralForm, &Me().isCharOnIsland, &Me().isVictory}) {
                 *state = true;
                 EXPECT_EQ(hit(Bot(), Me(), 5000), 0);
                 *state = false;
             }
         }},
        {"a kill counts once, and the body falls and goes",
         [&] {
             const int kills = Me().Kills;
             const Node& pelvis = *BotAt({2, 0, 0}).skin->node->Find("pelvis");
             hit(Me(), Bot(), 5000);
             // Strikes a body that is already dead and must not count as another kill.
             hit(Me(), Bot(), 5000);
             EXPECT_EQ(Me().Kills, kills + 1);
             Run(1.9f);
             // The hit came along z, so the body has to be thrown that way and then lie near the
             // ground.
             EXPECT_GT(pelvis.Position().z, 1);
             EXPECT_NEAR(pelvis.Position().y, 0.3f, 0.3f);
             Run(1.2f);
             // 3.1 s after the death the body has been taken away.
             EXPECT_FALSE(Bot().Spawned);
         }},
        {"the last health survives a new maximum",
         [&] {
             Health(Me()) = 1;
             // Halving the base changes the maximum while only 1 health is left. A share of it
             // rounded down would be 0, which would kill without a hit.
             Me().perksProgress->baseHealth = 500;
             Give(Me(), PerkType::MaxHealth);
             EXPECT_EQ(Health(Me()), 1);
         }},
        {"a trap bites at once, then each second",
         [&] {
             // A trap lies here. In 1.2 s it bites on contact and again after one second, 100 each
             // time.
             Me().PlaceAt({20, 0, 0});
             Run(1.2f);
             Me().PlaceAt(Vec3(0));
             // Time away from the trap must add nothing to the 200.
             Run(1.2f);
             EXPECT_EQ(Lost(Me()), 200);
         }},
        {"a bump parts both, and only a perk makes it hurt",
         [&] {
             // Only the bot has the perk, so the player loses 70 and the bot nothing.
             Give(Bot(), PerkType::Punch);
             BotAt({0, 0, -1.5f}).Push(10, kForward);
             Run(0.6f);
             EXPECT_THAT((std::vector{Lost(Me()), Lost(Bot())}), ElementsAre(70, 0));
             // They began 1.5 apart, so more than 3 means that the bump threw them away from each
             // other.
             EXPECT_GT(Me().Position().z - Bot().Position().z, 3);
         }},
        {"three blades cut a neighbour three times a second",
         [&] {
             Give(BotAt({1.4f, 0, 0}), PerkType::RotatingWeapon1, 3);
             // Gives the blades time to come out and turn. The health is refilled afterwards, so
             // the measured second starts clean.
             Run(0.5f);
             Health(Me()) = kHealth;
             Run(1);
             // Three cuts of 70 make 210.
             EXPECT_THAT((std::vector{Lost(Me()), Lost(Bot())}), ElementsAre(210, 0));
         }},
        {"a heart that is someone's own heals nobody else",
         [&] {
             Health(Me()) = 500;
             // Both hearts appear above the player. The first belongs to the bot and must be left
             // alone, or the health would reach 700 instead of 600.
             GameCore::Healths->SpawnHealthItem(kUp, 1, &Bot(), nullptr);
             GameCore::Healths->SpawnHealthItem(kUp, 1, nullptr, nullptr);
             Run(0.5f);
             EXPECT_EQ(Health(Me()), 600);
         }},
    });
}

TEST_F(FighterTest, Statuses) {
    Check({
        {"a poisoned hit ticks eight quarters",
         [&] {
             Give(Bot(), PerkType::BulletPoison);
             Bot().ApplyHit(&Me(), 100, Source::Weapon, kForward, 0);
             Run(3);
             // The hit itself takes 100. The poison then ticks every quarter of a second for 2 s,
             // 8 times 5, which makes 140.
             EXPECT_EQ(Lost(Me()), 100 + 8 * 5);
         }},
        {"a second poison only restarts the first",
         [&] {
             // For poison the amount is a rate: 40 a second is 10 for each quarter.
             Me().addStatus<CharStatusPoison>(2.0f, 0.25f, 40, nullptr);
             Run(1.1f);
             Me().addStatus<CharStatusPoison>(2.0f, 0.25f, 400, nullptr);
             Run(3);
             // Four ticks pass in the first 1.1 s and eight more after the restart, all of 10. The
             // second poison's 400 is ignored, as its ticks would have been 100.
             EXPECT_EQ(Lost(Me()), 12 * 10);
         }},
        {"fire spreads its damage, and its kill is the thrower's",
         [&] {
             const int kills = Me().Kills;
             // For fire the amount is the total: 80 over eight ticks, not 80 a second.
             Bot().addStatus<CharStatusFireDot>(2.0f, 0.25f, 80, &Me());
             // Twice the health is spread over 2 s, so the bot dies about halfway, and the kill
             // has to go to whoever set the fire.
             Bot(1).addStatus<CharStatusFireDot>(2.0f, 0.25f, 2 * kHealth, &Me());
             Run(3);
             EXPECT_EQ(Lost(Bot()), 80);
             EXPECT_EQ(Me().Kills, kills + 1);
         }},
        {"frost and dirt multiply, and end apart",
         [&] {
             Me().addStatus<CharStatusFrost>(1.0f, 1.0f);
             Me().addStatus<CharStatusDirt>(2.0f, 2.0f);
             // Each status slows to 0.3, so both together give 0.3 * 0.3 = 0.09. Frost ends after
             // 1 s and leaves 0.3, and dirt ends after 2 s and leaves the full speed.
             for (const float factor : {0.09f, 0.3f, 1.0f}) {
                 EXPECT_FLOAT_EQ(Me().GetMoveSpeed(), kSpeed * factor);
                 Run(1.05f);
             }
         }},
        {"a stun stops running and throwing",
         [&] {
             Me().addStatus<CharStatusStun>(1.0f, 1.0f);
             // The stick and the button stay held past this script, so the fighter should move and
             // throw by itself once the stun ends.
             Do("stick 1 0\nhold Fire1 on\nrun 0.9");
             EXPECT_EQ(Me().Position().x, 0);
             EXPECT_EQ(Flying().size(), 0);
             // The stun ends 0.1 s into this run, which leaves 0.3 s of freedom: enough for some
             // distance and a single throw.
             Do("run 0.4\nstick 0 0\nhold Fire1 off");
             EXPECT_GT(Me().Position().x, 0.5f);
             EXPECT_EQ(Flying().size(), 1);
         }},
        {"an endless status ticks on after its timer restarts",
         [&] {
             Give(Me(), PerkType::HealOverTime);
             Health(Me()) = 1;
             // Driven by hand and not added to the fighter. No frame runs in between, so nothing
             // but these two updates can heal.
             CharStatusHealOverTime healing;
             healing.build(&Me(), BaseCharStatus::kEndless, 111);
             healing.update(BaseCharStatus::kEndless);
             healing.update(111);
             // Three ticks of 10 on top of the single point left.
             EXPECT_EQ(Health(Me()), 1 + 10 * 3);
         }},
        {"a body wears no marks",
         [&] {
             Bot().addStatus<CharStatusFrost>(9.0f, 9.0f);
             Bot().StartRage(9);
             Bot().ActivateShield(9);
             Hurt(Bot(), kHealth);
             // Added after the death, so this one has to be refused, while the marks from before
             // have to be taken off.
             Bot().addStatus<CharStatusDirt>(9.0f, 9.0f);
             EXPECT_FALSE(Bot().isFrosted || Bot().isDirted || Bot().IsRage);
             EXPECT_FALSE(Bot().effects.shieldGraphics->node->IsActive());
         }},
    });
}

TEST_F(FighterTest, ReloadRunsFasterWithHasteRageAndInTheTutorialButNotInStone) {
    PowerUp& stand = *Template::Load("templates/arenas/power_up_stand").Instantiate()->GetInChildren<PowerUp>();
    // The stand keeps a pointer to its offer, so the offer has to outlive it. Its 60 s are far
    // longer than a row takes.
    const PowerUpConfig haste{.type = PowerUpType::Haste, .duration = 60};
    const SpellPerk* stone = Core::GameData->Spells.Find("rolling_stone")->GetPerkData(PerkType::StoneForm);
    struct Row {
        bool haste, rage, tutorial, stoneForm;
        float rate;
    };
    // Haste and rage each double the rate and multiply to 4. The tutorial's 2.5 takes the place of
    // haste but still multiplies with rage, which gives 5. Stone form stops the reload altogether.
    const Row rows[] = {
        {false, false, false, false, 1}, {true, false, false, false, 2},    {false, true, false, false, 2},
        {true, true, false, false, 4},   {false, false, true, false, 2.5f}, {true, false, true, false, 2.5f},
        {false, true, true, false, 5},   {true, true, false, true, 0},
    };
    Run(0.1f);
    for (const auto& [hasHaste, rage, tutorial, stoneForm, rate] : rows) {
        Reset();
        if (hasHaste) {
            stand.currentConfig = &haste;
            stand.isReady = true;
            // The player stands at the origin, on the stand, and picks the offer up within these
            // frames.
            Run(0.05f);
        }
        Me().SetRage(rage);
        if (stoneForm) Me().SetActiveStoneForm(true, stone);
        GameCore::TutorialGame = tutorial;
        // A reference to the live counter, so the match itself counts it down from the 1 written
        // here.
        auto& reload = const_cast<float&>(Me().weapon->chosenSlot().shotDelayCounter);
        reload = 1;
        Run(0.2f);
        // Switched back before the check and the next row, so the tutorial's rules apply only to
        // the measured time.
        GameCore::TutorialGame = false;
        // With haste and rage, for example, 0.2 s at rate 4 takes 0.8 off and leaves 0.2.
        EXPECT_NEAR(reload, 1 - 0.2f * rate, 0.02f)
            << "haste " << hasHaste << ", rage " << rage << ", tutorial " << tutorial << ", stone " << stoneForm;
    }
}

// Whoever wears a hero, it is the player's quality of that hero which unlocks its gifts.
TEST_F(FighterTest, TheGiftsOfAHeroUnlockWithThePlayersQualityOfIt) {
    // Any hero with two skills and two passives will do, except the one that SetUp has already
    // raised to the top level.
    const auto hero = std::ranges::find_if(Core::GameData->Skins, [](const SkinData& skin) {
        return skin.id != 1 && skin.skinActives.size() == 2 && skin.skinPassives.size() == 2;
    });
    ASSERT_NE(hero, Core::GameData->Skins.end());
    SkinsUpgrades& heroes = Core::Player->Skins();
    // The entry has to exist before it is looked up, because the result of the search is used
    // unchecked.
    heroes.tryAddSkin(hero->id, 1);
    int& level = std::ranges::find(heroes.entries, hero->id, &SkinsUpgrades::Entry::id)->level;
    CharSkin& skin = *Bot().skin;
    // The bot wears the hero while the level belongs to the player, so the two cannot be mixed up.
    skin.SetSkin(hero->id);

    const auto unlocked = [&] {
        return std::vector<bool>{skin.GetSkinActive(0) != nullptr, skin.GetSkinActive(1) != nullptr,
                                 skin.GetSkinPassive(0) != nullptr, skin.GetSkinPassive(1) != nullptr};
    };
    // The flags are the two skills, then the two passives. From level 11 on, a gift comes every
    // ten levels, in turn a skill and a passive.
    const std::pair<int, std::vector<bool>> rows[] = {
        {1, {false, false, false, false}}, {11, {true, false, false, false}}, {21, {true, false, true, false}},
        {31, {true, true, true, false}},   {41, {true, true, true, true}},
    };
    for (const auto& [heroLevel, gifts] : rows) {
        level = heroLevel;
        EXPECT_EQ(unlocked(), gifts) << "at level " << heroLevel;
    }
    // A slot outside the list gives null, past the end as well as before the start.
    EXPECT_EQ(skin.GetSkinActive(2), nullptr);
    EXPECT_EQ(skin.GetSkinPassive(-1), nullptr);
}

TEST_F(FighterTest, DeathsAndKills) {
    // Works with differences, since Reset starts the experience far below zero.
    const auto expFor = [](Character& killer, Character& victim) {
        const int before = killer.perksProgress->gameExp;
        Hurt(victim, kHealth, &killer);
        return killer.perksProgress->gameExp - before;
    };
    const auto streakWords = [] {
        std::vector<std::string> words;
        // Reads the texts on the screen and gives back the keys whose translation occurs in them,
        // so the check holds in any language.
        for (const std::string& text : Observer::Read("texts").get<std::vector<std::string>>()) {
            for (const char* key : {"double_kill", "triple_kill"}) {
                if (text.find(Translate(key)) != text.npos) words.push_back(key);
            }
        }
        return words;
    };
    Check({
        {"the experience of a kill follows the levels",
         [&] {
             EXPECT_EQ(expFor(Me(), Bot()), 100);
             Bot(1).perksProgress->gameLevel = 3;
             // A victim at level 3 is worth twice as much to a killer of the starting level.
             EXPECT_EQ(expFor(Me(), Bot(1)), 200);
             Bot(2).perksProgress->gameLevel = 3;
             // The other way round, a killer at level 3 gets half for a victim of the starting
             // level.
             EXPECT_EQ(expFor(Bot(2), Bot(3)), 50);
         }},
        {"a killer that fell first gains the experience but not the kill",
         [&] {
             Hurt(Bot(1), kHealth, &Me());
             // Read after the first death, so that only what the dead killer does from here on is
             // compared.
             const int deaths = Bot().Deaths, kills = Bot(1).Kills;
             std::vector<Character*> heard;
             Bot(1).onKill.Subscribe(&Me(), [&](Character* killer, Character* victim) { heard = {killer, victim}; });
             EXPECT_EQ(expFor(Bot(1), Bot()), 100);
             Bot(1).onKill.Unsubscribe(&Me());
             EXPECT_EQ(Bot(1).Kills, kills);
             // The event is still raised for a dead killer, although its own count of kills stays
             // the same.
             EXPECT_THAT(heard, ElementsAre(&Bot(1), &Bot()));
             EXPECT_EQ(Bot().Deaths, deaths + 1);
         }},
        {"kills within six seconds make a streak, and a longer pause ends it",
         [&] {
             // Outlasts the six seconds, so kills from earlier cases cannot become part of this
             // streak.
             Run(6.2f);
             Hurt(Bot(), kHealth, &Me());
             // Just short of the limit, so the next kill still belongs to the streak.
             Run(5.7f);
             Hurt(Bot(1), kHealth, &Me());
             Run(0.1f);
             EXPECT_THAT(streakWords(), testing::Contains("double_kill"));
             Run(6.2f);
             Hurt(Bot(2), kHealth, &Me());
             Run(0.5f);
             // The last two kills form a new pair. They must not add up with the first two to a
             // triple.
             Hurt(Bot(3), kHealth, &Me());
             Run(0.1f);
             EXPECT_THAT(streakWords(), testing::Not(testing::Contains("triple_kill")));
         }},
        {"an early death in the tutorial is undone at once",
         [&] {
             GameCore::TutorialGame = true;
             Me().Kills = 1;
             Hurt(Me(), kHealth, &Bot());
             Run(0.05f);
             EXPECT_TRUE(Me().isDead());
             // The respawn comes between 0.05 and 0.25 s after the death.
             Run(0.2f);
             EXPECT_EQ(Health(Me()), Me().perksProgress->maxHealth);
             // Leaves the offer of a revive time to appear, in case it was still on its way.
             Run(1);
             GameCore::TutorialGame = false;
             EXPECT_FALSE(IsShown("UILifeForAds"));
         }},
    });
}

TEST_F(FighterTest, PowerUpsRunSideBySideAndWearOff) {
    PowerUp& stand = *Template::Load("templates/arenas/power_up_stand").Instantiate()->GetInChildren<PowerUp>();
    Run(0.1f);
    Reset();
    Health(Me()) = 500;
    const PowerUpConfig offers[] = {{.type = PowerUpType::Haste, .duration = 2},
                                    {.type = PowerUpType::QuadDamage, .duration = 2},
                                    {.type = PowerUpType::Regenerate, .duration = 2}};
    // One stand hands out all three in turn. The offers start within 0.15 s of each other, so they
    // overlap almost entirely.
    for (const PowerUpConfig& offer : offers) {
        stand.currentConfig = &offer;
        stand.isReady = true;
        Run(0.05f);
    }
    EXPECT_TRUE(Me().isQuadDamagePowerUpActive);
    Do("stick 0 1\nrun 1\nstick 0 0\nrun 1.5");
    // Haste adds 1.5 to the speed of 4 and lasts through the whole second of running, which makes
    // about 5.5.
    EXPECT_NEAR(Me().Position().z, kSpeed + 1.5f, 0.2f);
    // Regeneration gives 5 health six times in its two seconds.
    EXPECT_EQ(Health(Me()), 500 + 6 * 5);
    EXPECT_FALSE(Me().isHastePowerUpActive || Me().isQuadDamagePowerUpActive || Me().isRegenPowerUpActive);
}

// Each effect is switched on twice, half a second apart, and the two activations end at different times: it stays on
// until the later end, whichever came first.
TEST_F(FighterTest, ATimedEffectLastsUntilItsLatestActivationRunsOut) {
    // Pays for the revive, which is bought with this currency.
    Core::Player->Balance().HardMoney = 1000;
    PowerUp* stand = nullptr;
    const PowerUpConfig hastes[] = {{.type = PowerUpType::Haste, .duration = 1},
                                    {.type = PowerUpType::Haste, .duration = 2}};
    // Returns an action to be run later. It keeps a reference to its offer, so the array above has
    // to live as long as the rows do.
    const auto takeHaste = [&](const PowerUpConfig& haste) {
        return [&] {
            // Made on first use and then shared, so both activations come from the same stand.
            if (!stand) {
                stand = Template::Load("templates/arenas/power_up_stand").Instantiate()->GetInChildren<PowerUp>();
                Run(0.1f);
            }
            stand->currentConfig = &haste;
            stand->isReady = true;
            Run(0.05f);
        };
    };
    const auto revive = [&] {
        Hurt(Me(), kHealth, &Bot());
        // The death has to lead to the offer screen before its button can be tapped.
        Do("until screens UILifeForAds 2\nrun 0.4");
        Tap("UILifeForAds/hardBtn");
    };
    const auto shadowDash = [] { Me().Dash(17, true, false, 0); };
    const auto undead = [] { return Me().undead; };
    const auto astral = [] { return Me().IsAstralForm; };
    struct Row {
        const char* effect;
        PerkType gift;
        std::function<void()> first, second;
        // The second activation starts at 0.5, so a length of 2 s ends at 2.5. In two rows the
        // first outlasts the second, which catches an early end that cancels the longer one.
        float firstEnds, secondEnds;  // in seconds after the first
        std::function<bool()> isOn;
    };
    const Row rows[] = {
        {"a revive's protection, then a shadow dash's", PerkType::None, revive, shadowDash, 2, 1.5f, undead},
        {"two shadow dashes", PerkType::None, shadowDash, shadowDash, 1, 1.5f, undead},
        {"astral form", PerkType::None, [] { Me().StartAstralForm(1); }, [] { Me().StartAstralForm(2); }, 1, 2.5f,
         astral},
        {"the astral form of immortality, then of the skill", PerkType::pImmortality, [&] { Hurt(Me(), kHealth); },
         [] { Me().StartAstralForm(1); }, 5, 1.5f, astral},
        {"invisibility", PerkType::None, [] { Me().StartInvisiable(1); }, [] { Me().StartInvisiable(2); }, 1, 2.5f,
         [] { return Me().IsInvisiable; }},
        {"rage", PerkType::None, [] { Me().StartRage(1); }, [] { Me().StartRage(2); }, 1, 2.5f,
         [] { return Me().IsRage; }},
        {"shield", PerkType::None, [] { Me().ActivateShield(1); }, [] { Me().ActivateShield(2); }, 1, 2.5f,
         [] { return Me().effects.shieldGraphics->node->IsActive(); }},
        {"haste", PerkType::None, takeHaste(hastes[0]), takeHaste(hastes[1]), 1, 2.5f,
         [] { return Me().isHastePowerUpActive; }},
    };
    for (const auto& [effect, gift, first, second, firstEnds, secondEnds, isOn] : rows) {
        SCOPED_TRACE(effect);
        Reset(gift);
        first();
        Run(0.5f);
        second();
        // Half a second has passed, so this stops 0.2 s after the earlier end. For ends at 1 and
        // 2.5 the checks fall at 1.2 and 2.7.
        Run(std::min(firstEnds, secondEnds) - 0.3f);
        EXPECT_TRUE(isOn()) << "once the earlier end is past";
        Run(std::abs(firstEnds - secondEnds));
        EXPECT_FALSE(isOn()) << "once the later end is past";
    }
}

TEST_F(FighterTest, NothingSavesAFighterThatGivesUp) {
    auto& evasion = const_cast<PerkData&>(*Core::GameData->Perks.GetPerk(PerkType::pEvasion));
    evasion.upgrades[0] = 2;
    auto& hero = const_cast<SkinData&>(*Me().skin->SkinData());
    // Set directly because Reset gives only one gift, and here two passives have to be present
    // together.
    hero.skinPassives = {&evasion, Core::GameData->Perks.GetPerk(PerkType::pImmortality)};
    // Everything that can soften or prevent a death is switched on at once, and giving up has to
    // get past all of it.
    Me().SetActiveStoneForm(true, Core::GameData->Spells.Find("rolling_stone")->GetPerkData(PerkType::StoneForm));
    Me().SetAstralForm(true);
    Me().undead = Me().isCharOnIsland = true;

    Me().Suicide();
    // Checked without running a frame, so both the death and the end of the match must come from
    // the call itself.
    EXPECT_TRUE(Me().isDead());
    EXPECT_TRUE(PUNConnection::GameEnded);
    // Giving up again must not end the match twice, so the lobby still loads just once.
    Me().Suicide();
    EXPECT_EQ(LobbyLoadsWithin(5), 1);
}

TEST_F(FighterTest, GivingUpWhileDeadEndsTheMatchWithoutASecondDeath) {
    int deaths = 0;
    // Subscribed before the first death, so the count of 1 at the end includes it and leaves no
    // room for another.
    Me().onDead.Subscribe(&Me(), [&](Character*) { ++deaths; });
    Hurt(Me(), kHealth, &Bot());
    Do("until screens UILifeForAds 2");
    // Called with the revive offer open, which has to close along with the match.
    Me().Suicide();
    EXPECT_EQ(LobbyLoadsWithin(15), 1);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(IsShown("UILifeForAds"));
}

TEST_F(FighterTest, GivingUpIsNotUndoneByTheTutorialsQuickRespawn) {
    GameCore::TutorialGame = true;
    Hurt(Me(), kHealth, &Bot());
    // Follows the death in the same frame, before the tutorial's quick respawn can begin.
    Me().Suicide();
    // Well past the quarter of a second within which that respawn would have come.
    Run(0.5f);
    EXPECT_TRUE(Me().isDead());
    EXPECT_EQ(LobbyLoadsWithin(5), 1);
}

}  // namespace
}  // namespace Zorvane
