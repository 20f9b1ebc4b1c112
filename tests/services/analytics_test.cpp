/*
 * Sends events through the game's analytics and compares what was recorded, name and parameters,
 * with what is expected. The fixture brings the game to the lobby and fixes the account level, on
 * which the common parameters depend, so a test that changes the level must not use Common. One
 * test reads the journal file directly, to tell events already written from those still held back.
 */
#include "services/analytics.h"

#include "engine/system/clock.h"
#include "profile/player_data.h"
#include "services/applovin_manager.h"
#include "support/game_test.h"

namespace Zorvane {
namespace {

using nlohmann::json;

class AnalyticsEvents : public GameTest {
protected:
    void SetUp() override {
        LaunchToLobby();
        // Common expects this level, and some senders, such as GameFailed, also put it into a
        // parameter of their own.
        Core::Player->Balance().Level = 3;
    }

    static Analytics& Send() { return *Core::Analytics; }

    // With the parameters that every event carries.
    static json Common(json parameters) {
        // emplace leaves a key alone that is already there, so a test may pass its own value for
        // either parameter.
        parameters.emplace("account_level", 3);
        parameters.emplace("ab_group", "release");
        return parameters;
    }

    // Shows only what has reached the disk; a journal not yet created reads as empty.
    std::string Journal() const { return ReadFile(data.path / "analytics.jsonl").value_or(""); }
};

TEST_F(AnalyticsEvents, EachSenderWritesItsEventWithItsParameters) {
    // Asked of the ads rather than written as a number, since the events carry whatever state the
    // connection is in.
    const int connection = Core::Ads->ConnectionState;
    // The battle count is beyond 32 bits, whose signed limit is 2,147,483,647, so a narrower type
    // on the way would change it. The levels left out here are expected as 0 in the event.
    Analytics::Loadout loadout{.weapon = "7",
                               .skin = "2",
                               .battleCount = 5'000'000'000,
                               .armorName = "equip_armor_name_1",
                               .ring1Name = "none",
                               .ring2Name = "none",
                               .weaponLevel = 2,
                               .armorLevel = 1};
    const json battle{{"game_mode", "Arena"},
                      {"online_mode", "False"},
                      {"weapon", "7"},
                      {"skin", "2"},
                      {"battle_count", 5'000'000'000},
                      {"armor", "equip_armor_name_1"},
                      {"ring1", "none"},
                      {"ring2", "none"},
                      {"weapon_level", 2},
                      {"skin_level", 0},
                      {"armor_level", 1},
                      {"ring1_level", 0},
                      {"ring2_level", 0}};
    // The finish event repeats the parameters of the start and adds the four results.
    json finish = battle;
    // The values differ from each other so that swapped arguments show: the call below passes 6,
    // 2, 4, 95 for level, place, kills and time.
    finish.update({{"time", 95}, {"ingame_level", 6}, {"kills", 4}, {"place", 2}});

    // Each entry holds a call, the event's name and the parameters beyond the common ones. Watch
    // the arguments whose place or form changes on the way: the interstitial's "instertial" lands
    // in placement and "periodic" in ad_type, false becomes "canceled" or "not_available", and the
    // online mode is the text "True" or "False". GameFailed(5) puts the 5 into type, while level
    // is the player's.
    const std::tuple<std::function<void()>, std::string_view, json> events[] = {
        {[] { Send().GetLevel(4); }, "get_level", {{"level", 4}}},
        {[] { Send().SendDeathEvent(12); }, "death", {{"arena_id", 12}}},
        {[] { Send().SendVideoAdsRequest(false, "portal", "rewarded"); },
         "video_ads_available",
         {{"result", "not_available"}, {"ad_type", "rewarded"}, {"placement", "portal"}, {"connection", connection}}},
        {[] { Send().SendVideoAdsStartWatching("instertial", "periodic", false); },
         "video_ads_started",
         {{"result", "canceled"}, {"ad_type", "periodic"}, {"placement", "instertial"}, {"connection", connection}}},
        {[] { Send().SendVideoAdsWatched("free_soft", "rewarded"); },
         "video_ads_watch",
         {{"ad_type", "rewarded"}, {"placement", "free_soft"}, {"connection", connection}}},
        {[] { Send().RateUs("arena", 4); }, "rate_us", {{"show_reason", "arena"}, {"rate_result", 4}}},
        {[] { Send().DailyBonusEvent(2); }, "daily_reward_simple", {{"reward_index", 2}}},
        {[] { Send().DailyBonusAdvEvent(3); }, "daily_reward_ads", {{"reward_index", 3}}},
        {[&] { Send().GameStarted("Arena", false, loadout); }, "player_battle_start", battle},
        {[&] { Send().GameFinished("Arena", false, 6, 2, 4, 95, loadout); }, "player_battle_finish", finish},
        {[] { Send().GameLoaded("bossfight"); }, "game_loaded", {{"mode", "bossfight"}}},
        {[] { Send().GameFailed(5); }, "game_failed", {{"level", 3}, {"type", 5}}},
        {[] { Send().UnlockSkin(9, "portal", 3, 4); },
         "unlock_skin",
         {{"skin_id", 9}, {"source", "portal"}, {"player_level", 3}, {"total_skins_number", 4}}},
        {[] { Send().AddMoney("Hard", 40, "chest"); },
         "add_money",
         {{"type", "Hard"}, {"number", 40}, {"source", "chest"}, {"player_level", 3}}},
        {[] { Send().SoftCurrency("upgrade", "skin_3", -50); },
         "soft_currency",
         {{"category", "upgrade"}, {"item_id", "skin_3"}, {"value", -50}}},
        {[] { Send().HardCurrency("portal", "summon", -30); },
         "hard_currency",
         {{"category", "portal"}, {"item_id", "summon"}, {"value", -30}}},
        {[] { Send().SendSkillUpgrade("Damage", "IO", true, 3, 8); },
         "skill_upgrade",
         {{"skill_name", "Damage"},
          {"game_mode", "IO"},
          {"online_mode", "True"},
          {"ingame_level", 3},
          {"battle_count", 8}}},
        {[] { Send().SendArenaComplete(2, 1, 0); },
         "arena_complete",
         {{"arena_id", 2}, {"world_id", 1}, {"league_id", 0}}},
        {[] { Send().OpenChest("chest2", "Hard", 80, "w", "15"); },
         "open_chest",
         {{"name", "chest2"}, {"currency", "Hard"}, {"value", 80}, {"itemType", "w"}, {"rewardItem", "15"}}},
        {[] { Send().PlayerEvent("shared_once"); }, "shared_once", json::object()},
        {[] { Send().UnlockWeapon(5, "chest", 3, 2); },
         "unlock_weapon",
         {{"weapon_id", 5}, {"source", "chest"}, {"player_level", 3}, {"total_weapons_number", 2}}},
        {[] { Send().SendVideoAdsEvent(AdsPlacement::rewarded, AdsResult::canceled, "portal"); },
         "video_ads_watch",
         {{"placement", "rewarded"}, {"result", "canceled"}, {"object_id", "portal"}}},
        {[] { Send().SendItemsMerge("equip_ring_name_2", "r", 3, 2, "Soft", 400, 2); },
         "items_merge",
         {{"name", "equip_ring_name_2"},
          {"type", "r"},
          {"level", 3},
          {"level_number", 2},
          {"currency", "Soft"},
          {"value", 400},
          {"items_number", 2}}},
        {[] { Send().FacebookShareEvent("post7", "skin_9"); },
         "facebook_share",
         {{"post_id", "post7"}, {"item", "skin_9"}}},
    };
    for (const auto& [send, name, parameters] : events) {
        send();
        // Only the latest event of the name counts, because two senders share video_ads_watch. The
        // comparison is exact, so an extra parameter fails as well as a missing one.
        EXPECT_EQ(RecordedEvents(name).back(), Common(parameters)) << name;
    }
}

TEST_F(AnalyticsEvents, ATutorialStepCountsWholeSecondsSinceTheStart) {
    Send().TutorialStepEvent("3_fireStart");
    // The expected time goes through RoundToInt, so the event must carry a whole number and not
    // the clock's fraction.
    EXPECT_EQ(RecordedEvents("tutorial").back(),
              Common({{"step_name", "3_fireStart"}, {"time_from_session_start", RoundToInt(Clock::Time())}}));
    Send().LoginEvent();
    // Only the number of parameters is checked: the two common ones and one more.
    EXPECT_EQ(RecordedEvents("login").back().size(), 3u);
}

TEST_F(AnalyticsEvents, OnlyTheStartsOfBattlesAndTutorialStepsAreSentAtOnce) {
    Send().SendDeathEvent(1);
    // The death event is held back at first, which the raw file shows.
    EXPECT_THAT(Journal(), testing::Not(testing::HasSubstr("death")));
    Send().GameStarted("IO", false, Analytics::Loadout::OfPlayer());
    // The start of a battle writes itself and also takes along what was waiting, so the earlier
    // death is now on disk too.
    EXPECT_THAT(Journal(), testing::AllOf(testing::HasSubstr("death"), testing::HasSubstr("player_battle_start")));
}

TEST_F(AnalyticsEvents, ACallersOwnLevelStandsAndAGroupOfItsOwnLosesTheEvent) {
    Send().sendEvent("custom", {{"account_level", 40}});
    // The caller's 40 replaces the player's level 3, while the group is still filled in.
    EXPECT_EQ(RecordedEvents("custom").back(), json({{"account_level", 40}, {"ab_group", "release"}}));

    // Unlike the level, the group may not come from the caller: the whole event is dropped and an
    // error logged, but the call itself returns normally.
    Send().sendEvent("grouped", {{"ab_group", "beta"}});
    EXPECT_THAT(RecordedEvents("grouped"), testing::IsEmpty());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::StartsWith("Error while sending custom event ")));
}

}  // namespace
}  // namespace Zorvane
