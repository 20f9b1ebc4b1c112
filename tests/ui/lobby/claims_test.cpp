#include <chrono>
#include <functional>

#include "core/build_settings.h"
#include "core/localization.h"
#include "core/string_cipher.h"
#include "data/offers_data.h"
#include "engine/canvas/text.h"
#include "engine/system/device_settings.h"
#include "engine/system/files.h"
#include "platform/embedded/database.h"
#include "profile/miner_manager.h"
#include "profile/quests_manager.h"
#include "services/time_manager.h"
#include "support/lobby_journey.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/lobby/home/ui_rate_us.h"
#include "ui/lobby/offers/ui_general_offer.h"
#include "ui/lobby/offers/ui_hero_offer.h"
#include "ui/lobby/progress/ui_miner.h"
#include "ui/lobby/progress/ui_quests.h"
#include "ui/lobby/progress/ui_trophy_road.h"

namespace Zorvane {
namespace {

class Claims : public LobbyJourney {
protected:
    // Each showing of the lobby is when the daily bonus looks at the clock.
    void ReenterLobby() {
        Core::UI->SetState(UIState::Lobby);
        Do("run 1");
    }
    // The level that arms the bonus, which then comes from the next game on.
    void ArmDailyBonus() {
        Balance().Level = 2;
        Player().Stats().GamesPlayed = 1;
        ReenterLobby();
    }
};

// The figures of "4h 00m 00s", "8:00:00" and the like, read from the right as seconds, minutes and hours.
int64_t SecondsShown(std::string_view countdown) {
    int64_t seconds = 0, unit = 1;
    for (auto digit = countdown.rbegin(); digit != countdown.rend();) {
        if (!std::isdigit(*digit)) {
            ++digit;
            continue;
        }
        int64_t figure = 0;
        for (int64_t place = 1; digit != countdown.rend() && std::isdigit(*digit); ++digit, place *= 10)
            figure += (*digit - '0') * place;
        seconds += figure * unit;
        unit *= 60;
    }
    return seconds;
}

TEST_F(Claims, TheTrophyRoadIsClaimedInOrderAndItsSecondLaneNeedsVip) {
    const auto& arenas = Catalogue().Worlds.GetWorld(1)->arenas;
    Player().CompleteArana(arenas[0].id);
    Player().CompleteArana(arenas[1].id);
    const int64_t coins = Balance().SoftMoney;
    Tap("UILobby/btnTrophy");
    for (const char* early : {"free1", "free2", "vip0"}) Tap(fmt::format("UITrophyRoad/{}", early));
    EXPECT_EQ(Balance().TrophyRoadLastFreeRewardTaken + Balance().TrophyRoadLastVipRewardTaken, 0);

    for (const char* slot : {"free0", "free1", "free2"}) TapTwice(fmt::format("UITrophyRoad/{}", slot));
    EXPECT_EQ(Balance().TrophyRoadLastFreeRewardTaken, 2);
    EXPECT_EQ(Balance().SoftMoney, coins + Catalogue().TrophyRoad.freeRewards[0].number);
    EXPECT_FALSE(UITrophyRoad::HasNotTakenRewards());

    Tap("UITrophyRoad/activateVipBtn");
    Tap("Store/buy");
    Do("run 1");
    EXPECT_TRUE(UITrophyRoad::HasNotTakenRewards());
    TapTwice("UITrophyRoad/vip0");
    LaunchToLobby();
    EXPECT_EQ(Balance().TrophyRoadLastVipRewardTaken, 1);
}

TEST_F(Claims, TheTrophyRoadGlidesToTheNextReward) {
    Balance().currentLeague = 2;
    Balance().TrophyRoadLastFreeRewardTaken = 41;
    Tap("UILobby/btnTrophy");
    Do("until buttons UITrophyRoad/free41 2\nrun 1");
    Tap("UITrophyRoad/free41");
    EXPECT_EQ(Balance().TrophyRoadLastFreeRewardTaken, 42);
}

TEST_F(Claims, QuestsEarnStarsWhichOpenAChestAndThePackIsReplacedInTime) {
    QuestsProgress& pack = Player().QuestsProgress();
    for (const int quest : {0, 1}) pack.SetNumber(quest, pack.GetQuest(quest)->targetNumber);
    const int64_t keys = Balance().Key1;
    Tap("UILobby/btnQuests");
    Tap("UIQuests/case0");
    EXPECT_EQ(Balance().Key1, keys);

    TapTwice("UIQuests/quest0/collectBtn");
    TapTwice("UIQuests/quest1/collectBtn");
    EXPECT_EQ(pack.Progress(), pack.GetQuest(0)->progressPoints + pack.GetQuest(1)->progressPoints);
    TapTwice("UIQuests/case0");
    EXPECT_EQ(Balance().Key1, keys + 1);

    Do("clock 28800\nrun 1.1");
    EXPECT_EQ(pack.Progress(), 0);
    EXPECT_TRUE(pack.takenCases.empty());
    EXPECT_TRUE(IsShown("UIQuests"));
}

TEST_F(Claims, AQuestReadsItsProgressInTheUnitOfItsSentenceAndItsAmountsGrouped) {
    using enum QuestType;
    const struct {
        QuestType kind;
        int target;
        int64_t reached;
        const char *body, *progress;
    } rows[] = {
        {q_be_alive_n_seconds, 120, 30, "Survive 2 min in one battle", "0:30 / 2:00"},
        {q_be_alive_n_seconds, 240, 239, "Survive 4 min in one battle", "3:59 / 4:00"},
        {q_reach_level, 4, 2, "Reach level 5 in one battle", "3 / 5"},
        {q_earn_coins_in_game, 3000, 2500, "Earn 3 000 coins in battle", "2 500 / 3 000"},
        {q_run_n_meters, 999, 12, "Run 999 metres", "12 / 999"},
    };
    auto& catalogue = Catalogue().DailyQuestsData.QuestsDaily = {};
    QuestsProgress& pack = Player().QuestsProgress();
    pack.reset();
    for (int id = 1; const auto& row : rows) {
        catalogue.push_back({{id, row.kind, row.target, {RewardType::MoneySoft, 1000 * id}}, 0, 1000, 20});
        pack.Add(id++);
    }
    Core::Quests->UpdateDailyQuests(pack);
    for (int i = 0; const auto& row : rows) pack.SetNumber(i++, row.reached);

    const auto field = [](int row, const char* name) {
        return Core::UI->quests->node->Find(fmt::format("quest{}", row))->Find(name)->Get<Text>()->GetText();
    };
    Tap("UILobby/btnQuests");
    for (int i = 0; i < std::ssize(rows); ++i) {
        EXPECT_EQ(field(i, "questBodyField"), rows[i].body);
        EXPECT_EQ(field(i, "progressField"), rows[i].progress);
        EXPECT_EQ(field(i, "secondRewardField"), fmt::format("{} 000", i + 1));
    }
    // A time reads the same in every language.
    for (const auto language : {Localization::Russian, Localization::Japanese, Localization::Thai}) {
        Core::Localization->SetLanguage(language);
        EXPECT_EQ(field(0, "progressField"), "0:30 / 2:00");
        EXPECT_THAT(field(0, "questBodyField"), testing::HasSubstr("2"));
    }
}

TEST_F(Claims, TheDailyBonusComesOnceADayFromTheGameAfterItIsArmed) {
    ArmDailyBonus();
    ReenterLobby();
    EXPECT_FALSE(IsShown("UIDailyBonus"));

    // Without the backend's time there is no bonus, and each showing of the lobby asks again.
    Player().Stats().GamesPlayed = 2;
    Do("service backend fail");
    ReenterLobby();
    EXPECT_FALSE(IsShown("UIDailyBonus"));
    Do("service backend ok");
    const int64_t coins = Balance().SoftMoney, gems = Balance().HardMoney;
    Do(fmt::format("clock {}", TimeManager::GetTimeLeftUntilNextDay() / Clock::kTicksPerSecond - 120));
    ReenterLobby();
    TapTwice("UIDailyBonus/collectBtn");
    AcceptReward();
    Tap("UIDailyBonus/collectNextDayBtn");
    WatchAd();
    AcceptReward();
    EXPECT_EQ(Balance().SoftMoney, coins + Catalogue().DailyBonusRewards[0].number);
    EXPECT_EQ(Balance().HardMoney, gems + Catalogue().DailyBonusRewards[1].number);

    LaunchToLobby();
    ReenterLobby();
    EXPECT_FALSE(IsShown("UIDailyBonus"));
    Do("clock 120");
    ReenterLobby();
    Tap("UIDailyBonus/collectBtn");
    EXPECT_EQ(Player().Timers().dailyRewardsTaken, 3);
}

TEST_F(Claims, TheMinerIsBoughtFullAndThenDigsByTheClock) {
    const MinerData& rules = Settings().Miner;
    const int64_t gems = Balance().HardMoney;
    Tap("UILobby/minerBtn");
    Tap("UIMiner/buyBtn");
    Tap("Store/buy");
    TapTwice("UIMiner/claimReward");
    AcceptReward();

    Do(fmt::format("clock {}\nrun 1.1", rules.restorePeriodSec * 3));
    EXPECT_TRUE(Reads(fmt::format("3/{}", rules.maxMinerChest)));
    TapTwice("UIMiner/claimReward");
    AcceptReward();

    // When the run's time is up, what it dug waits to be claimed, the lobby's button says so, and only then is another
    // run for sale.
    Do(fmt::format("clock {}\nrun 1.1", rules.minerDurationSec));
    EXPECT_TRUE(Reads(fmt::format("{0}/{0}", rules.maxMinerChest)));
    EXPECT_FALSE(CanTap("UIMiner/buyBtn"));
    Tap("UIMiner/btnClose");
    Do("run 1.1");
    Node* button = Core::UI->lobby->node->Find("minerBtn");
    EXPECT_TRUE(button->Find("full")->IsActiveInHierarchy());
    Shot("lobby_miner_chest_after_the_run");
    Tap("UILobby/minerBtn");
    TapTwice("UIMiner/claimReward");
    AcceptReward();
    Do("clock 86400\nrun 1.1");
    EXPECT_TRUE(CanTap("UIMiner/buyBtn"));
    Tap("UIMiner/btnClose");
    Do("run 1.1");
    EXPECT_FALSE(button->Find("full")->IsActiveInHierarchy());
    EXPECT_FALSE(button->Find("counter")->IsActiveInHierarchy());
    EXPECT_EQ(Balance().HardMoney, gems + 2 * rules.maxMinerChest + 3);

    // A run delivered again, as a store may deliver a purchase twice, first pays what the one before has dug.
    Reward{RewardType::Miner}.Take(false);
    Do(fmt::format("clock {}\nrun 1.1", rules.restorePeriodSec * 2));
    const int64_t inside = Core::MinerManager->CrystalsInside(), before = Balance().HardMoney;
    ASSERT_GT(inside, 0);
    Reward{RewardType::Miner}.Take(false);
    EXPECT_EQ(Balance().HardMoney, before + inside);
}

// A player who sets the clock a day ahead and back again, launch after launch, is paid each day's bonus and each free
// reward only for the days and hours that the clock reached at its furthest. The miner's run was bought, and no clock
// costs any of it, not even one that is years out, as a phone's is when its battery has run flat: its chest fills
// again whenever the clock comes back, a run bought by a clock before the game was made begins when the clock is
// right, one whose time ran out keeps its chest until it is claimed, and a run played to its end pays its total, and
// nothing beyond it, however the clock went.
TEST_F(Claims, AClockSetBackAndForthAcrossLaunchesPaysEachDayAndFreeRewardOnceAndTheMinersRunInFull) {
    struct Paid {
        int bonuses = 0;
        int64_t gems = 0;
        int freebies = 0;
    };
    const auto claimMiner = [&] {
        if (!CanTap("UIMiner/claimReward")) return;
        TapTwice("UIMiner/claimReward");
        AcceptReward();
    };
    const auto collectAll = [&] {
        Paid paid{.bonuses = -Player().Timers().dailyRewardsTaken, .gems = -Balance().MinerTotalCollected};
        ReenterLobby();
        if (IsShown("UIDailyBonus")) {
            TapTwice("UIDailyBonus/collectBtn");
            AcceptReward();
            Tap("UIDailyBonus/closeBtn");
        }
        Tap("UILobby/minerBtn");
        Do("run 0.5");
        claimMiner();
        Tap("UIMiner/btnClose");
        for (const char* button : {"UILobby/freeHard", "UILobby/freeSoft"}) {
            Tap(button);
            Do("run 1");
            if (!CanTap("Ad/close")) continue;
            WatchAd();
            AcceptReward();
            ++paid.freebies;
        }
        paid.bonuses += Player().Timers().dailyRewardsTaken;
        paid.gems += Balance().MinerTotalCollected;
        return paid;
    };
    // As a version that did not keep the time of the miner's last stamp left the save, in the file and in a newer copy
    // on the backend, which the game takes after it has logged in.
    const auto forgetClockSeen = [this] {
        const std::string passPhrase = BuildSettings::Get().savePassPhrase;
        nlohmann::json stored =
            nlohmann::json::parse(StringCipher::Decrypt(ReadFile(data.path / "zodidi").value(), passPhrase));
        nlohmann::json& balance = stored["BalanceSave"];
        balance.erase("mc");
        data.Write("zodidi", StringCipher::Encrypt(stored.dump(), passPhrase));
        balance["v"] = balance["v"].get<int64_t>() + 100;
        Platform::Database backend(data.path / "backend.sqlite");
        const int64_t account = backend.Run("SELECT id FROM accounts").at(0).Number(0).value();
        backend.Run("REPLACE INTO user_data VALUES (?, 'Balance', ?)", {account, balance.dump()});
    };

    const int chest = Settings().Miner.maxMinerChest;
    const int64_t start = config.utcTicks;
    // From the test's start to the first of January of that year.
    const auto hoursTo = [&](int year) {
        const auto sinceEpoch = std::chrono::sys_days(std::chrono::year(year) / 1 / 1).time_since_epoch();
        return static_cast<int>((Clock::kUnixEpochTicks - start) / kHour +
                                std::chrono::duration_cast<std::chrono::hours>(sinceEpoch).count());
    };
    constexpr int kTenYears = 10 * 8766, kDays = 3 * 24, kWeeks = 3 * 7 * 24, kMostOfAYear = 300 * 24;
    struct Launch {
        int hoursAhead;
        Paid paid;
    };
    const struct {
        const char* name;
        int boughtAt;  // hours ahead, at a launch of its own that claims nothing
        std::vector<Launch> launches;
        bool fromAnOlderVersion = false;  // the first launch finds a save without the time of the miner's last stamp
        // After the last launch, the miner is claimed whenever its chest is full until its run is over.
        bool toTheRunsEnd = false;
    } journeys[] = {
        {"a day ahead and back, and 1970",
         0,
         {
             {0, {1, chest, 2}},
             {24, {1, chest, 2}},
             {0, {}},
             {23, {0, chest, 0}},
             {0, {}},
             {48, {1, chest, 2}},
             // Free rewards stamped more than a year ahead count as never taken; the miner's stamps are what was
             // bought. An hour after the claim at 48, the first of its two periods is dug, and the second nearly: the
             // claim came a moment after that launch.
             {hoursTo(1970), {1, 0, 2}},
             {hoursTo(1970) + 30, {1, 0, 2}},
             {49, {1, 1, 2}},
             {72, {1, chest, 2}},
         }},
        {"bought ten years behind", -kTenYears, {{-kTenYears, {1, 0, 2}}, {0, {1, chest, 2}}, {16, {1, chest, 2}}}},
        {"bought ten years ahead", kTenYears, {{0, {1, chest, 2}}, {16, {1, chest, 2}}}},
        {"bought most of a year ahead", kMostOfAYear, {{0, {1, chest, 2}}, {16, {1, chest, 2}}}, false, true},
        // The run's time is long over by 2200, and what it dug waits to be claimed; back from there, it digs on.
        {"a jump to 2200 and back",
         0,
         {{0, {1, chest, 2}}, {hoursTo(2200), {1, chest, 2}}, {2, {1, 0, 2}}, {18, {1, chest, 2}}}},
        {"a save from before the clock's time was kept",
         0,
         {{-30, {1, chest, 2}}, {0, {1, chest, 2}}, {16, {1, chest, 2}}},
         true},
        // A claim made while the clock was ahead leaves its stamp there; back at the right time, the run digs on from
        // there and pays in full what was bought, and no more, however far ahead the clock went.
        {"days ahead and back", 0, {{0, {1, chest, 2}}, {kDays, {1, chest, 2}}, {16, {}}}, false, true},
        {"weeks ahead and back", 0, {{0, {1, chest, 2}}, {kWeeks, {1, chest, 2}}, {16, {}}}, false, true},
        {"most of a year ahead and back",
         0,
         {{0, {1, chest, 2}}, {kMostOfAYear, {1, chest, 2}}, {16, {}}},
         false,
         true},
        // And a clock set back behind the run costs none of its days once it is right again.
        {"days back and ahead", 0, {{0, {1, chest, 2}}, {-kDays, {}}, {16, {1, chest, 2}}}, false, true},
        {"weeks back and ahead", 0, {{0, {1, chest, 2}}, {-kWeeks, {}}, {16, {1, chest, 2}}}, false, true},
        {"most of a year back and ahead",
         0,
         {{0, {1, chest, 2}}, {-kMostOfAYear, {}}, {16, {1, chest, 2}}},
         false,
         true},
    };
    for (const auto& journey : journeys) {
        SCOPED_TRACE(journey.name);
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(data.path)) std::filesystem::remove_all(entry);
        config.utcTicks = start + journey.boughtAt * kHour;
        LaunchToLobby();
        ArmDailyBonus();
        Player().Stats().GamesPlayed = 2;
        Reward{RewardType::Miner}.Take(false);

        int hoursAhead = journey.boughtAt;
        for (const auto& launch : journey.launches) {
            Do(fmt::format("clock {}",
                           int64_t{launch.hoursAhead - std::exchange(hoursAhead, launch.hoursAhead)} * 3600));
            Quit();
            if (journey.fromAnOlderVersion && &launch == &journey.launches.front()) forgetClockSeen();
            LaunchToLobby();
            const Paid paid = collectAll();
            EXPECT_EQ(paid.bonuses, launch.paid.bonuses) << launch.hoursAhead;
            EXPECT_EQ(paid.gems, launch.paid.gems) << launch.hoursAhead;
            EXPECT_EQ(paid.freebies, launch.paid.freebies) << launch.hoursAhead;
        }
        if (!journey.toTheRunsEnd) {
            EXPECT_TRUE(Core::MinerManager->IsActive());
            continue;
        }
        const MinerData& rules = Settings().Miner;
        const int64_t gems = Balance().HardMoney, taken = Balance().MinerTotalCollected;
        const int fillHours = rules.maxMinerChest * rules.restorePeriodSec / 3600;
        const int runEnds = journey.boughtAt + static_cast<int>(rules.minerDurationSec / 3600);
        Tap("UILobby/minerBtn");
        for (int hour = hoursAhead; hour <= runEnds + fillHours; hour += fillHours) {
            Do(fmt::format("clock {}\nrun 1.1", fillHours * 3600));
            claimMiner();
        }
        EXPECT_EQ(Balance().MinerTotalCollected, rules.totalMinerCrystals);
        EXPECT_EQ(Balance().HardMoney - gems, rules.totalMinerCrystals - taken);
        EXPECT_FALSE(Core::MinerManager->IsActive());
    }
}

// After the clock went back an hour, each countdown that has just begun shows its whole period, and no more.
TEST_F(Claims, NoCountdownShowsMoreThanItsPeriodAfterTheClockWentBack) {
    const int64_t now = Clock::UtcTicks(), local = TimeManager::serverTime();
    UIHeroOffer::ResetStartTime();
    const OfferData& bundle = *Settings().Offers.GetOffer(1);
    DeviceSettings::SetString(fmt::format("offer_time_{}", bundle.id), std::to_string(now));
    Player().QuestsProgress().startTime = local;
    Player().Timers().freeHardPickup = Player().Timers().freeSoftPickup = local;
    Player().Timers().numberOfHardPickups = Player().Timers().numberOfSoftPickups = 1;
    Reward{RewardType::Miner}.Take(false);
    Balance().MinerLastClaim = now;
    Do("clock -3600");

    const auto inLobby = [](const char* button) {
        return [button] {
            Core::UI->SetState(UIState::Lobby);
            return Core::UI->lobby->node->Find(button);
        };
    };
    const CaseSettings& free = Catalogue().CaseSettings;
    const struct {
        const char* countdown;
        std::function<Node*()> show;
        double periodSeconds;
    } countdowns[] = {
        {"hero offer", [] { return Core::UI->heroOffer->Show(13, 2), Core::UI->heroOffer->node; }, 4 * 3600.0},
        {"bundle", [&] { return Core::UI->generalOffer->Show(bundle), Core::UI->generalOffer->node; },
         static_cast<double>(bundle.secondsTimer)},
        {"quests", [] { return Core::UI->SetState(UIState::Quests), Core::UI->quests->node; },
         QuestsManager::QuestRefreshHours * 3600.0},
        {"free gems", inLobby("freeHard"), free.advHardPeriod},
        {"free coins", inLobby("freeSoft"), free.advSoftPeriod},
        {"miner", [] { return Core::UI->miner->Show(), Core::UI->miner->node; },
         static_cast<double>(Settings().Miner.restorePeriodSec)},
    };
    for (const auto& countdown : countdowns) {
        Node* screen = countdown.show();
        Do("run 1.1");
        if (screen == Core::UI->heroOffer->node) Shot("hero_offer_after_the_clock_went_back");
        const std::string shown = screen->Find("timerField")->Get<Text>()->GetText();
        EXPECT_GT(SecondsShown(shown), 0) << countdown.countdown << ": " << shown;
        EXPECT_LE(SecondsShown(shown), countdown.periodSeconds) << countdown.countdown << ": " << shown;
        Core::UI->heroOffer->Hide();
        Core::UI->generalOffer->Hide();
        Core::UI->miner->Hide();
        Core::UI->SetState(UIState::Lobby);
        Do("run 0.5");
    }
}

TEST_F(Claims, AFreeButtonWaitsItsShortPeriodAndAfterASeriesItsLongOne) {
    const CaseSettings& rules = Catalogue().CaseSettings;
    const struct {
        const char* button;
        int64_t& money;
        int amount, series;
        double period, bigPeriod;
    } cases[] = {
        {"UILobby/freeHard", Balance().HardMoney, rules.advHardReward.FinalNumber(), rules.advHardNumber,
         rules.advHardPeriod, rules.advHardBigPeriod},
        {"UILobby/freeSoft", Balance().SoftMoney, rules.advSoftReawrd.FinalNumber(), rules.advSoftNumber,
         rules.advSoftPeriod, rules.advSoftBigPeriod},
    };
    for (const auto& free : cases) {
        const int64_t before = free.money;
        const auto claimAfter = [&](double seconds) {
            Do(fmt::format("clock {}\nrun 1.1", seconds));
            Tap(free.button);
            Do("run 1");
            if (!CanTap("Ad/close")) return false;
            WatchAd();
            AcceptReward();
            return true;
        };
        for (int i = 0; i < free.series; ++i) {
            EXPECT_TRUE(claimAfter(free.period)) << free.button << i;
            EXPECT_FALSE(claimAfter(0));
        }
        EXPECT_FALSE(claimAfter(free.period));
        EXPECT_TRUE(claimAfter(free.bigPeriod));
        // A clock set back into the wait takes back a gift that was ready, mark and all, while the lobby stays open.
        Do(fmt::format("clock {}\nrun 1.1", free.period));
        Node* mark = Core::UI->lobby->node->Find(std::string_view(free.button).substr(8))->Find("attentionImage");
        EXPECT_TRUE(mark->IsActiveInHierarchy()) << free.button;
        EXPECT_FALSE(claimAfter(-free.period)) << free.button;
        EXPECT_FALSE(mark->IsActiveInHierarchy()) << free.button;
        EXPECT_EQ(free.money, before + free.amount * (free.series + 1));
    }
}

TEST_F(Claims, TheCommunityPagePaysOnce) {
    const int64_t gems = Balance().HardMoney;
    TapTwice("UILobby/instagramBtn");
    Do("run 2.5");
    LaunchToLobby();
    EXPECT_EQ(Balance().HardMoney, gems + Catalogue().InstagramReward.number);
    EXPECT_FALSE(CanTap("UILobby/instagramBtn"));
}

// Each gift is left for good the moment it is due: the game goes to the background, where the system ends it.
TEST_F(Claims, AGiftIsOnDiskTheMomentItIsDue) {
    const struct {
        const char* gift;
        std::function<void()> earn;  // up to the moment that the gift can no longer be asked for again
        std::function<int64_t()> money;
        int amount;
    } gifts[] = {
        {"coins for an ad",
         [&] {
             const int before = Player().Timers().numberOfSoftPickups;
             Tap("UILobby/freeSoft");
             Do("until buttons Ad/close 3\nrun 3.2\ntap Ad/close");
             ASSERT_TRUE(driver->RunUntil([&] { return Player().Timers().numberOfSoftPickups > before; }, 2));
         },
         [] { return Balance().SoftMoney; }, Catalogue().CaseSettings.advSoftReawrd.FinalNumber()},
        {"gems for a visit to the community page", [&] { Tap("UILobby/instagramBtn"); },
         [] { return Balance().HardMoney; }, Catalogue().InstagramReward.number},
    };
    for (const auto& gift : gifts) {
        SCOPED_TRACE(gift.gift);
        const int64_t before = gift.money();
        gift.earn();
        Do("pause 1");
        KillTheGame();
        LaunchToLobby();
        EXPECT_EQ(gift.money(), before + gift.amount);
    }
}

TEST_F(Claims, ASpellPaysOnceForEachLevelAndThreefoldForAnAd) {
    Balance().SpellBook.entries.push_back({"fireball", Settings().spellsRewardsKills[1]});
    const int64_t gems = Balance().HardMoney;
    Tap("UILobby/btnSpellbook");
    Tap("UISpellBook/meteor");
    EXPECT_FALSE(IsShown("UISpellInfo"));
    Tap("UISpellBook/fireball");
    TapTwice("UISpellInfo/getRewardBtn");
    AcceptReward();
    Tap("UISpellInfo/getAdsRewardBtn");
    WatchAd();
    AcceptReward();
    EXPECT_FALSE(CanTap("UISpellInfo/getRewardBtn"));
    EXPECT_EQ(Balance().HardMoney, gems + 4 * SpellBook::GetLevelUpReward("fireball").number);
}

TEST_F(Claims, AChestsItemIsInTheProfileAsSoonAsItIsPaidFor) {
    Balance().Key1 = 1;
    const size_t items = Player().Equipment().itemsData.size();
    Tap("UILobby/btnShop");
    Tap("UIBank/chest1");
    TapTwice("UIOpenCase/openBtn");
    LaunchToLobby();
    EXPECT_EQ(Balance().Key1, 0);
    ASSERT_EQ(Player().Equipment().itemsData.size(), items + 1);
    EXPECT_EQ(Player().Equipment().itemsData.back().c, Settings().Chests.FirstRewardsForChest1[0].c);
}

TEST_F(Claims, ChestsOpenForKeysForAnAdAndForGems) {
    Balance().Key1 = Balance().Key2 = 1;
    Balance().HardMoney = Catalogue().CaseSettings.key2HardPrice.priceValue;
    const size_t items = Player().Equipment().itemsData.size();
    Tap("UILobby/btnShop");
    Tap("UIBank/chest1");
    Tap("UIOpenCase/openBtn");
    Tap("UIOpenCase/openMoreBtn");
    WatchAd();
    Do("until buttons UIOpenCase/okBtn 2");
    EXPECT_FALSE(CanTap("UIOpenCase/openMoreBtn"));
    TapTwice("UIOpenCase/openMoreWithKeyBtn");
    Tap("UIOpenCase/okBtn");

    Tap("UIBank/chest2");
    Tap("UIOpenCase/openBtn");
    Tap("UIOpenCase/okBtn");
    Tap("UIBank/chest2");
    Tap("UIOpenCase/openBtn");
    EXPECT_TRUE(IsShown("UINoMoneyHard"));
    EXPECT_EQ(Balance().Key1 + Balance().Key2 + Balance().HardMoney, 0);
    ASSERT_EQ(Player().Equipment().itemsData.size(), items + 4);
    // The first chests of the first kind are the same for everyone, however they are paid for.
    for (size_t chest = 0; chest < 2; ++chest) {
        EXPECT_EQ(Player().Equipment().itemsData[items + chest].c, Settings().Chests.FirstRewardsForChest1[chest].c);
    }

    Quit();
    std::vector<std::string> opened;
    for (const auto& event : RecordedEvents("open_chest")) {
        opened.push_back(event.value("name", "") + " " + event.value("currency", ""));
    }
    EXPECT_THAT(opened, testing::ElementsAre("chest_key1 Key", "chest_key1 Ads", "chest_key2 Key", "chest_key2 Hard"));
}

TEST_F(Claims, ARatingIsAskedForThreeTimesAtTheMost) {
    Balance().Level = 2;
    EXPECT_FALSE(Core::UI->rateUs->Trigger("test"));
    Do("run 20");
    const std::pair<int, bool> requests[] = {{0, true}, {4, false}, {5, true}, {19, false}, {20, true}, {99, false}};
    for (const auto& [games, asks] : requests) {
        Player().Stats().GamesPlayed = games;
        EXPECT_EQ(Core::UI->rateUs->Trigger("test"), asks) << games;
        Do("run 0.5");
    }
}

}  // namespace
}  // namespace Zorvane
