// The figures of docs/balance.md. Its tables come from the disabled tests, which take minutes.

#include <fmt/ranges.h>

#include "balance/thrifty_player.h"
#include "data/equipment_settings.h"
#include "data/game_data.h"
#include "drive/autoplay.h"
#include "engine/base/parse.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"
#include "match/game_states.h"
#include "match/modes/game_mode_arena.h"
#include "match/pun_connection.h"
#include "profile/player_data.h"
#include "support/match_test.h"
#include "ui/ui_base.h"

namespace Zorvane {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kWorlds = 6, kArenas = 4;
constexpr int kStages = 3 * kWorlds;  // the worlds of all leagues, in the order of the road and from 0
constexpr float kLongestMatch = 180;
// Taps that only close a screen and turn nothing down.
constexpr std::string_view kPopupsToAcknowledge[] = {"UIRewardPopup/okBtn", "UILevelUp/okButton", "UIRateUs/closeBtn"};

// Equipment of one quality throughout, and the stages on which it is measured.
struct Kit {
    const char* name;
    int hero, heroLevel;
    int weapon, armor, ring1, ring2;  // 0 for no ring
    int itemLevel;
    int firstStage, lastStage;
};
constexpr Kit kKits[] = {
    {"starter", 1, 1, 1, 1, 0, 0, 0, 0, 5}, {"q2", 3, 13, 3, 3, 1, 3, 0, 1, 5},
    {"q3", 6, 23, 6, 5, 3, 5, 1, 5, 9},     {"q4", 11, 33, 10, 7, 5, 7, 1, 9, 14},
    {"q5", 13, 42, 13, 9, 7, 9, 1, 14, 17}, {"top", 13, 50, 15, 9, 9, 10, 9, 17, 17},
};
constexpr const Kit &kStarter = kKits[0], &kTop = kKits[5];
void PrintTo(const Kit& kit, std::ostream* out) { *out << kit.name; }

std::string NameOf(int stage) { return fmt::format("{}-{}", stage / kWorlds + 1, stage % kWorlds + 1); }

class BalanceTest : public MatchTest {
protected:
    static PlayerBalance& Balance() { return Core::Player->Balance(); }

    void NewProfile(uint64_t seed, const Kit& kit = kStarter) {
        Quit();
        std::filesystem::remove_all(data.path);
        std::filesystem::create_directories(data.path);
        config.seed = seed;
        LaunchToLobby();
        if (kit.hero != kStartingSkinId) Wear(kit);
    }

    static void Wear(const Kit& kit) {
        PlayerData& player = *Core::Player;
        player.UnlockSkin(kit.hero, "test");
        player.ChooseSkin(kit.hero);
        while (player.Skins().GetSkinLevel(kit.hero) < kit.heroLevel) player.Skins().UpgradeSkin(kit.hero);

        using enum PlayerEquipmentItemType;
        for (PlayerEquipmentItem item :
             {PlayerEquipmentItem{w, kit.weapon}, {a, kit.armor}, {r, kit.ring1}, {r, kit.ring2}}) {
            item.p = EquipUpgradeData::getPointToUpgrade(item.GetQuality(), kit.itemLevel);
            player.Equipment().EquipItem(player.Equipment().AddItem(item), PlayerEquipSlotType::none);
        }
    }

    // The match was started from under them.
    static void CloseLobbyPopups() {
        for (UIBase* screen : Scene::FindAll<UIBase>()) {
            const std::string& name = screen->node->name;
            if (name.ends_with("Offer") || name == "UIDailyBonus" || name == "UIRateUs") screen->Hide();
        }
    }

    // One life, without the island's gifts. Returns the seconds of each arena that was won.
    std::vector<int> PlayRun(int stage, size_t arenas = kArenas) {
        Balance().currentLeague = stage / kWorlds;
        StartArena(stage % kWorlds + 1, 0);
        CloseLobbyPopups();
        std::vector<int> won;
        while (true) {
            const float start = Clock::Time();
            Autoplay(*driver, kLongestMatch, [] { return PUNConnection::GameEnded || Me().isDead(); });
            if (Me().isDead()) return won;
            if (!PUNConnection::GameEnded) throw std::runtime_error("the match does not end");
            won.push_back(RoundToInt(Clock::Time() - start));
            if (won.size() == arenas) return won;
            Autoplay(*driver, 20, [] { return !PUNConnection::GameEnded && GameStates::IsPlaying(); });
        }
    }

    // As a player who watches no rewarded ad and buys nothing: sits out the interstitial's countdown, turns down the
    // offers, and acknowledges the level-up and every reward, until the rewards screen offers the way on. By then all
    // that the run earned is credited.
    void CollectRewards() {
        constexpr float kGlance = 0.25f, kLongest = 60;
        constexpr std::string_view kWaysOn[] = {"btnHome", "btnRestart", "btnNewWorldUnlocked", "btnOpenChestSoft",
                                                "btnOpenChestHard"};
        Do("until screens UIGameRewardsArena 20");
        for (float waited = 0; waited < kLongest; waited += kGlance) {
            const std::vector<std::string> buttons = Do("buttons")["buttons"];
            const auto has = [&](std::string_view path) { return std::ranges::count(buttons, path) > 0; };
            const auto offer =
                std::ranges::find_if(buttons, [](std::string_view path) { return path.ends_with("Offer/btnClose"); });
            if (has("Ad/close")) {
                Do("run 3.1\ntap Ad/close");
            } else if (offer != buttons.end()) {
                Do("tap " + *offer);
            } else if (has("UIPopupConfirm/btnYes")) {
                Do("tap UIPopupConfirm/btnYes");  // the offer is turned down for good
            } else if (const auto shown = std::ranges::find_if(kPopupsToAcknowledge, has);
                       shown != std::end(kPopupsToAcknowledge)) {
                Do(fmt::format("tap {}", *shown));
            } else if (std::ranges::any_of(kWaysOn, [&](std::string_view way) {
                           return has(fmt::format("UIGameRewardsArena/{}", way));
                       })) {
                return;
            }
            Do(fmt::format("run {}", kGlance));
        }
        throw std::runtime_error(fmt::format("the rewards screen offers no way on, only {}", Do("buttons").dump()));
    }

    // What a new lobby holds up the player with, such as the reward of a new league.
    void AcknowledgeRewards() {
        while (CanTap("UIRewardPopup/okBtn")) Do("tap UIRewardPopup/okBtn\nrun 0.5");
    }

    // Plays the next world on the road, lets any offer of a revive lapse, collects, and comes back to a fresh lobby.
    // Returns the seconds that it took.
    float PlayNextRun() {
        const float start = Clock::Time();
        const int64_t coins = Balance().SoftMoney;
        const size_t won = PlayRun(Stage()).size();
        CollectRewards();
        EXPECT_GT(Balance().SoftMoney, coins) << "a run was not credited";
        const float seconds = Clock::Time() - start;
        arenasWon = static_cast<int>(won);
        ++config.seed;
        LaunchToLobby();
        AcknowledgeRewards();
        return seconds;
    }

    static int Stage() {
        return Balance().currentLeague * kWorlds + static_cast<int>(Balance().completeAranas.size()) / kArenas;
    }

    int arenasWon = 0;
};

// The second run's rewards come after the interstitial, which a first run never meets; each run checks its credit.
TEST_F(BalanceTest, ANewcomerWinsTheFirstArenaAndIsRewardedForTheFirstRunAndTheNext) {
    NewProfile(1);
    ThriftyPlayer player;
    PlayNextRun();
    EXPECT_GE(arenasWon, 1);
    const Gains gains = player.VisitLobby();
    EXPECT_GE(gains.chests, 1);
    EXPECT_GE(gains.upgrades, 1);
    PlayNextRun();
}

// A weapon of a higher quality that is worth less than the one worn waits in the bag, where it is upgraded, and goes on
// once it is worth more. Only the levels and the item put on count: never an item put back on.
TEST_F(BalanceTest, TheThriftyPlayerWearsTheBetterWeaponAndCountsNoSwapAsProgress) {
    using enum PlayerEquipmentItemType;
    NewProfile(1);
    PlayerBalance& balance = Balance();
    balance.SoftMoney = balance.HardMoney = balance.Key1 = balance.Key2 = balance.PortalCrystals = 0;
    PlayerEquipment& equipment = Core::Player->Equipment();
    const PlayerEquipmentItem upgraded = equipment.AddItem(
        {w, 6, 0, EquipUpgradeData::getPointToUpgrade(Quality::q3, Core::GameData->Equip.maxEquipLevel)});
    equipment.EquipItem(upgraded, PlayerEquipSlotType::none);
    const PlayerEquipmentItem better = equipment.AddItem({w, 10});
    ASSERT_EQ(better.GetQuality(), Quality::q4);
    ASSERT_LT(better.GetStats().damage, upgraded.GetStats().damage);

    ThriftyPlayer player;
    for (int visit = 1; visit <= 3; ++visit) {
        EXPECT_EQ(player.VisitLobby().upgrades, 0) << "visit " << visit;
        EXPECT_EQ(equipment.InstanceIn(PlayerEquipSlotType::weapon), upgraded.i) << "visit " << visit;
    }

    for (int spare = 0; spare < 60; ++spare) equipment.AddItem({w, 3});
    balance.SoftMoney = 10'000'000;
    const int heroLevel = Core::Player->Skins().GetSkinLevel(Core::Player->CurrentSkin());
    const int upgrades = player.VisitLobby().upgrades;
    const std::optional<PlayerEquipmentItem> worn = equipment.GetItem(PlayerEquipSlotType::weapon);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->c, better.c);
    EXPECT_GT(worn->GetStats().damage, upgraded.GetStats().damage);
    EXPECT_EQ(upgrades,
              worn->GetLevel() + Core::Player->Skins().GetSkinLevel(Core::Player->CurrentSkin()) - heroLevel + 1);
    EXPECT_EQ(player.VisitLobby().upgrades, 0);
}

TEST_F(BalanceTest, TheLastWorldStopsAStarterButNotTopEquipment) {
    NewProfile(1);
    EXPECT_LT(PlayRun(kWorlds - 1).size(), kArenas);
    Wear(kTop);
    EXPECT_THAT(PlayRun(kStages - 1, 1), testing::ElementsAre(AllOf(Ge(25), Le(120))));
}

// A value from the environment, or the fallback when it is not set.
template <typename Value>
Value SettingOr(const char* name, Value fallback) {
    const char* set = std::getenv(name);
    if (!set || !*set) return fallback;
    try {
        return Parsed<Value>(set);
    } catch (const ContentError& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        std::exit(EXIT_FAILURE);
    }
}

class Curve : public BalanceTest, public testing::WithParamInterface<Kit> {};
INSTANTIATE_TEST_SUITE_P(Balance, Curve, testing::ValuesIn(kKits), testing::PrintToStringParamName());

// Each row plays the seeds from 1000 times its stage on, ZORVANE_BALANCE_RUNS of them (10 unless set) from the one that
// ZORVANE_BALANCE_FIRST_SEED (1 unless set) gives, so that other seeds can check the figures.
TEST_P(Curve, DISABLED_Sweep) {
    const int seeds = SettingOr("ZORVANE_BALANCE_RUNS", 10), first = SettingOr("ZORVANE_BALANCE_FIRST_SEED", 1);
    const Kit& kit = GetParam();
    for (int stage = kit.firstStage; stage <= kit.lastStage; ++stage) {
        std::array<int, kArenas> wins{};
        std::vector<int> seconds;
        for (int seed = 1000 * stage + first; seed < 1000 * stage + first + seeds; ++seed) {
            fmt::print("seed {}\n", seed);
            NewProfile(seed, kit);
            const std::vector<int> won = PlayRun(stage);
            for (size_t arena = 0; arena < won.size(); ++arena) ++wins[arena];
            seconds.insert(seconds.end(), won.begin(), won.end());
        }
        EXPECT_TRUE(stage > 0 || 10 * wins.front() >= 8 * seeds);
        EXPECT_TRUE(kit.hero != kStartingSkinId || stage < kWorlds - 1 || wins.back() == 0);
        EXPECT_TRUE(kit.itemLevel < kTop.itemLevel || 2 * wins.back() > seeds);

        if (seconds.empty()) seconds.push_back(0);
        std::ranges::sort(seconds);
        fmt::print("| {} | {} | {} | {}, {}, {} |\n", kit.name, NameOf(stage), fmt::join(wins, " "), seconds.front(),
                   seconds[seconds.size() / 2], seconds.back());
        std::fflush(stdout);
    }
}

// The documented careers, or those listed in ZORVANE_BALANCE_SEEDS, as in 1000,2000,3000.
std::vector<int> CareerSeeds() { return SettingOr<std::vector<int>>("ZORVANE_BALANCE_SEEDS", {1000, 2000, 3000}); }

class Career : public BalanceTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Balance, Career, testing::ValuesIn(CareerSeeds()),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

// An hour a day, from a new profile to the end of the road.
TEST_P(Career, DISABLED_Sweep) {
    constexpr float kHour = 3600, kSecondsInLobby = 30;
    // The most runs in a row that bring neither a hero nor an upgrade.
    constexpr int kBarrenRunsInTheFirstHour = 3, kBarrenRunsLater = 5;
    fmt::print("seed {}\n", GetParam());
    NewProfile(GetParam());
    ThriftyPlayer player;
    float played = 0;
    int hour = 0, barrenRuns = 0;
    for (int run = 1; Stage() < kStages; ++run) {
        ASSERT_LT(hour, 12) << "stuck in " << NameOf(Stage());
        const int stage = Stage();
        played += PlayNextRun() + kSecondsInLobby;
        const Gains gains = player.VisitLobby();
        fmt::print("| {} | {:.0f} | {} | {} | {} | {} | {} | {} |\n", run, played / 60, NameOf(stage), arenasWon,
                   gains.chests, gains.heroes, gains.upgrades, ThriftyPlayer::DescribeKit());
        std::fflush(stdout);

        barrenRuns = gains.heroes + gains.upgrades > 0 ? 0 : barrenRuns + 1;
        EXPECT_LE(barrenRuns, hour == 0 ? kBarrenRunsInTheFirstHour : kBarrenRunsLater) << "in " << NameOf(stage);
        if (played < static_cast<float>(hour + 1) * kHour) continue;
        ++hour;
        Do("clock 86400");
        LaunchToLobby();
    }
}

}  // namespace
}  // namespace Zorvane
