/*
 * Plays ads, store purchases, failing saves and first launches through the whole game, using
 * scripted commands, and checks callbacks, balances, files on disk and recorded events. The
 * purchase tests follow a sale from the store's sales.json into the player's profile and back to
 * its confirmation, and break that path by failing writes to one of the two files. What is on disk
 * carries over from launch to launch within a test, so the order of launching, quitting and
 * writing files decides what the next start finds.
 */
#include <sys/stat.h>

#include "core/build_settings.h"
#include "core/localization.h"
#include "data/game_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/resources.h"
#include "match/game_core.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "profile/player_data.h"
#include "profile/profile_json.h"
#include "services/applovin_manager.h"
#include "services/consent/user_consent_manager.h"
#include "services/in_app_store.h"
#include "services/periodic_ads.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/popups/ui_save_notice.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

using nlohmann::json;

class Ads : public GameTest {
protected:
    void SetUp() override {
        LaunchToLobby();
        Do("run 1");
    }

    void Request() {
        // The two callbacks are counted apart because closing an ad runs the dismissal whether or
        // not a reward was earned.
        Core::UI->loadingAds->ShowAds(
            AdsPlacement::rewarded, "portal", [this] { ++rewards; }, [this] { ++dismissals; });
    }

    int rewards = 0;
    int dismissals = 0;
};

TEST_F(Ads, OnlyAnAdWatchedToItsEndIsRewardedAndOnlyOnce) {
    Request();
    // The second request comes while the first is still being served and gets no callback of its
    // own, so one dismissal is expected below.
    Request();
    // Two seconds of watching are too few for the reward; the next ad is left open for 3.1 and
    // earns it.
    Do("until buttons Ad/close 1\nrun 2\ntap Ad/close\nrun 1");
    EXPECT_EQ(std::pair(rewards, dismissals), std::pair(0, 1));

    Request();
    Do("until buttons Ad/close 1");
    // Game time has to stand still under an open ad, or play would go on behind it.
    const float pausedAt = Clock::Time();
    Do("run 3.1\nshot ad.png");
    EXPECT_EQ(Clock::Time(), pausedAt);
    EXPECT_THAT(Do("texts")["texts"], testing::AllOf(testing::Contains(Translate("ad_finished")),
                                                     testing::Not(testing::Contains(Translate("lobby_play")))))
        << "nothing behind the card can be read";
    // The back key must reach the finished ad and close it, without also asking the lobby to quit.
    Do("back\nrun 2");
    // The counts run on from the first ad: its lone dismissal plus one reward and one dismissal
    // make 1 and 2.
    EXPECT_EQ(std::pair(rewards, dismissals), std::pair(1, 2));
    EXPECT_FALSE(IsShown("UIPopupQuit"));
    EXPECT_EQ(Core::Player->Balance().RewardAds, 1);

    // Both ads leave this same event, including the one closed too early for a reward.
    const json watched{{"ab_group", "release"},
                       {"account_level", 0},
                       {"ad_type", "rewarded"},
                       {"connection", 1},
                       {"placement", "portal"}};
    EXPECT_THAT(RecordedEvents("video_ads_watch"), testing::ElementsAre(watched, watched));
    Quit();
    EXPECT_EQ(RecordedEvents("ad_watched", "attribution").size(), 2u);
    const json revenue{{"adUnitIdentifier", BuildSettings::Get().rewardedAdUnitId.front()},
                       {"currency", "USD"},
                       {"networkName", "placeholder"},
                       {"value", 0.0},
                       {"location", Device.CountryCode()}};
    EXPECT_THAT(RecordedEvents("purchase", "revenue"), testing::ElementsAre(revenue, revenue));
}

TEST_F(Ads, WithoutAnAdTheWaitingScreenStaysUntilOneLoads) {
    // The first request under failing ads is dismissed within a second. The next one is left
    // waiting instead, and is served with a reward once ads work again.
    Do("service ads fail");
    Request();
    Do("run 1");
    EXPECT_EQ(std::pair(rewards, dismissals), std::pair(0, 1));
    EXPECT_EQ(Core::Ads->ConnectionState, 0);

    Request();
    Do("run 5\nshot ad_waiting.png");
    EXPECT_TRUE(IsShown("UIAdsLoading"));
    Do("service ads ok\nuntil buttons Ad/close 5\nrun 3.1\ntap Ad/close\nrun 1");
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, InterstitialsKeepTheirDistanceAndAlwaysReleaseWhoeverWaits) {
    int releases = 0;
    // Counts the signal that lets go of whoever waits for an interstitial, whether it was shown or
    // never came.
    Core::Ads->onInterstialCanceled.Subscribe(nullptr, [&] { ++releases; });
    Do("run 60");
    // The player is still at level 0 here, and level 1 is enough to change the answer.
    EXPECT_FALSE(Core::PeriodicAds->Trigger()) << "not for a newcomer";

    Core::Player->Balance().Level = 1;
    EXPECT_TRUE(Core::PeriodicAds->Trigger());
    Tap("Ad/close");
    // The distance is bracketed: 59 seconds after closing is too soon, and 2 more, 61 in total,
    // are enough. The refused trigger in between releases nobody, so the count stays at 1.
    Do("run 59");
    EXPECT_FALSE(Core::PeriodicAds->Trigger());
    EXPECT_EQ(releases, 1);

    Do("run 2");
    EXPECT_TRUE(Core::PeriodicAds->Trigger());
    // Trigger has already accepted when the ads go silent, so the release must come without an ad
    // to close.
    Do("service ads silent\nrun 1");
    EXPECT_EQ(releases, 2);

    // The wait of 61 seconds would be long enough, so the refusal can only come from NoAds.
    Core::Player->Balance().NoAds = true;
    Do("service ads ok\nrun 61");
    EXPECT_FALSE(Core::PeriodicAds->Trigger());
}

TEST_F(Ads, OnlyALongAbsenceLoadsTheRewardedAdAfresh) {
    int loads = 0;
    const Object listener;
    // A load shows itself here only as a log line, so the test depends on how that line begins.
    Log::onLine.Subscribe(&listener, [&](Log::Level, std::string_view line) {
        loads += line.starts_with("applovindb load rewarded ad") ? 1 : 0;
    });
    Do("pause 60\nrun 1.5");
    EXPECT_EQ(loads, 0);
    // The load follows the return with a delay: nothing after 0.8 seconds, one load by 1.2.
    Do("pause 180\nrun 0.8");
    EXPECT_EQ(loads, 0);
    Do("run 0.4");
    EXPECT_EQ(loads, 1);
}

TEST_F(Ads, ARequestWhileWaitingIsDroppedAndOnlyAReviveMarksTheMatchAsAway) {
    int revivals = 0;
    // Passes no dismissal callback, which ShowAds leaves optional.
    const auto askForRevival = [&] {
        Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "respawn_for_ads", [&] { ++revivals; });
    };
    // The flag belongs to no single match, so it is cleared first, or a value left from before
    // would decide the checks below.
    GameCore::respawnAdsRequested = false;
    Do("service ads silent");
    Request();
    Do("run 1");  // long enough apart, so that only the waiting stands in its way
    askForRevival();
    Do("service ads ok\nuntil buttons Ad/close 5\nrun 3.1\ntap Ad/close\nrun 1");
    // The ad that finally loads pays the request that was waiting. The dropped one is not queued
    // behind it and leaves the revival flag untouched.
    EXPECT_EQ(std::pair(rewards, revivals), std::pair(1, 0));
    EXPECT_FALSE(GameCore::respawnAdsRequested);

    // The flag has to be raised on both paths: when the request must wait for an ad, and when ads
    // answer at once.
    for (const char* health : {"silent", "ok"}) {
        SCOPED_TRACE(health);
        Do(fmt::format("service ads {}\nrun 1", health));
        askForRevival();
        Do("service ads ok\nuntil buttons Ad/close 5");
        // Reads the flag and lowers it in one step, so the second round cannot pass on the value
        // of the first.
        EXPECT_TRUE(std::exchange(GameCore::respawnAdsRequested, false));
        Do("run 3.1\ntap Ad/close\nrun 1");
    }
    EXPECT_EQ(revivals, 2);
}

class Purchases : public GameTest {
protected:
    // Needs a launched game with no other store dialog open. The half second after the tap gives
    // the sale time to be delivered and granted.
    void Buy(const std::string& platformId) {
        Core::Store->Buy(platformId);
        Tap("Store/buy");
        Do("run 0.5");
    }

    static int64_t Gems() { return Core::Player->Balance().HardMoney; }

    std::vector<std::string> UnconfirmedSales() {
        // Reads the store's own file rather than asking the store, so it also works after the game
        // has quit or been killed. A missing file counts as no sales.
        const std::optional<std::string> book = ReadFile(data.path / "sales.json");
        std::vector<std::string> products;
        // The list is copied out here, because the parsed document it belongs to is gone at the
        // end of this statement.
        const json listed = book ? json::parse(*book)["sales"] : json::array();
        for (const json& sale : listed) products.push_back(sale["product"]);
        return products;
    }
    // As many sales of one product as the store keeps waiting, left by an earlier launch.
    void LeaveAsManySalesAsTheStoreKeeps(std::string_view product) {
        json listed = json::array();
        // The ids are the running number in hexadecimal, so the eleventh sale is "a" and no two
        // share an id. Sales with equal ids could not be told apart once granted.
        for (size_t sale = 0; sale < Platform::kMostUnconfirmedSales; ++sale)
            listed.push_back({{"id", fmt::format("{:x}", sale)}, {"product", product}});
        data.Write("sales.json", json{{"sales", listed}}.dump());
    }
};

// The store delivers a sale again until the game confirms it, and the profile remembers the sales it has granted.
TEST_F(Purchases, AreGrantedOnceHoweverTheGameEndsOnTheirWayToTheDisk) {
    // Each ending works on the profile the previous one left behind, which is why the hero offers
    // name different heroes: a skin already owned would prove nothing.
    const struct {
        const char* name;
        int hero;  // whose offer is bought besides the pack, when there is one
        std::function<void(const std::function<void()>& buy)> playAndEnd;
        const char* logged;  // by each failed save
    } endings[] = {
        {"a full disk, freed before the next launch", 6,
         [&](const auto& buy) {
             // Only writes of the game's save fail, and only until this lambda returns, so the
             // next launch can save again.
             const FullDisk disk("zodidi");
             buy();
             Do("run 6");
             EXPECT_TRUE(IsShown("UISaveNotice"));
             Quit();
         },
         "No space left on device"},
        {"a kill before the grant is saved", 7,
         [&](const auto& buy) {
             // The grant exists in memory alone when the game dies, so the next launch has to get
             // it from the sale that the store still holds.
             const FullDisk disk("zodidi");
             buy();
             KillTheGame();
         },
         "No space left on device"},
        // Only the pack, whose sale the store keeps while the disk takes the game's save alone.
        {"a kill after the grant is saved and before the store hears of it", 0,
         [&](const auto& buy) {
             // The first write of the sales file passes and records the sale; the later one that
             // would strike it off fails. The next launch therefore meets a sale the profile has
             // already granted.
             const FullDisk disk("sales.json", 1);
             buy();
             Do("run 1");
             EXPECT_THAT(UnconfirmedSales(), testing::ElementsAre("zorvane.gems1"));
             KillTheGame();
         },
         nullptr},
    };
    LaunchToLobby();
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        const std::string heroOffer = fmt::format("zorvane.hero_offer_{}_2", ending.hero);
        // Taken anew for each ending, because the gems of earlier endings stay in the balance.
        const int64_t gems = Gems();
        ending.playAndEnd([&] {
            if (ending.hero) Buy(heroOffer);
            Buy("zorvane.gems1");
        });
        const std::vector<std::string> errors = log.TakeErrors();
        if (ending.logged) {
            EXPECT_THAT(errors, testing::Each(testing::HasSubstr(ending.logged)));
        } else {
            EXPECT_THAT(errors, testing::IsEmpty());
        }

        // The first launch settles whatever the ending left open. The second would show a repeated
        // grant as 160 gems more instead of 80, or a grant that was never saved as none.
        for (int launch = 0; launch < 2; ++launch) {
            LaunchToLobby();
            Do("dismiss 1");
            if (ending.hero) {
                EXPECT_TRUE(Core::Player->HasSkin(ending.hero));
                EXPECT_TRUE(Core::Player->Stats().IsProductPurchased(fmt::format("hero_offer_{}_2", ending.hero)));
            }
            EXPECT_EQ(Gems(), gems + 80) << "launch " << launch;
            EXPECT_THAT(UnconfirmedSales(), testing::IsEmpty());
        }
    }
}

// A save set aside leaves the start on the defaults until the backend's copy is taken, and a sale of an earlier launch
// granted before that would be lost with the defaults, and confirmed, so never delivered again.
TEST_F(Purchases, OfAnEarlierLaunchAreGrantedToTheProfileThatTheStartSettlesOn) {
    LaunchToLobby();
    PlayerBalance copy = Core::Player->Balance();
    // The higher version makes the backend's copy the newer one, so the start settles on it rather
    // than on the defaults.
    copy.v = Core::Player->Version() + 50;
    copy.HardMoney = 1000;
    Platform::Services.backend->UpdateUserData(
        {{PlayerData::BALANCE, ProfileJson::Write(copy)}}, [] {}, nullptr);
    Do("run 0.5");
    Quit();
    // Both files are replaced after Quit, since a running game could write over them.
    data.Write("zodidi", "damaged");
    data.Write("sales.json", R"({"sales": [{"id": "0a", "product": "zorvane.gems1"}]})");

    for (int launch = 0; launch < 2; ++launch) {
        LaunchToLobby();
        Do("dismiss 1\nrun 1");
        // Drops the errors that setting the damaged save aside may log; they are not what this
        // test checks.
        log.TakeErrors();
        // The 1000 gems of the backend's copy plus the 80 of the pack. A grant made to the
        // defaults would leave 1000 here.
        EXPECT_EQ(Gems(), 1080) << "launch " << launch;
        EXPECT_THAT(UnconfirmedSales(), testing::IsEmpty());
    }
}

// However many sales wait for the game, the profile remembers them all once granted, so that none whose confirmation
// did not reach the store's disk is paid again.
TEST_F(Purchases, AsManyAsTheStoreKeepsAreEachGrantedOnce) {
    LaunchToLobby();
    Quit();
    LeaveAsManySalesAsTheStoreKeeps("zorvane.gems1");
    // The block confines the failing disk to one whole run, Quit included, so no confirmation
    // reaches sales.json while the profile itself is saved normally.
    const int64_t expected = [&] {
        const FullDisk disk("sales.json");
        LaunchToLobby();
        Do("run 2");
        const int64_t gems = Gems();
        Quit();
        log.TakeErrors();
        return gems;
    }();
    // The full list is still on disk although its sales have been granted, so the next launch has
    // each of them delivered again.
    EXPECT_EQ(UnconfirmedSales().size(), Platform::kMostUnconfirmedSales);

    LaunchToLobby();
    Do("run 2");
    // The same balance as before means that the profile recognised each repeated sale.
    EXPECT_EQ(Gems(), expected);
    EXPECT_THAT(UnconfirmedSales(), testing::IsEmpty());
}

// A sale of something the game does not sell can never be granted, and kept waiting it would keep the store from
// selling anything once there are as many as it keeps.
TEST_F(Purchases, OfNoProductOfTheCatalogueAreDroppedAndTheStoreSellsOn) {
    LaunchToLobby();
    Quit();
    // Fills the store to its limit with a product that the catalogue lacks, so that selling on
    // depends on these being dropped.
    LeaveAsManySalesAsTheStoreKeeps("zorvane.gems1000");
    LaunchToLobby();
    Do("run 1");
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("zorvane.gems1000")));
    EXPECT_THAT(UnconfirmedSales(), testing::IsEmpty());
    const int64_t gems = Gems();
    Buy("zorvane.gems1");
    EXPECT_EQ(Gems(), gems + 80);
}

TEST_F(Purchases, ThatTheStoreCannotRecordAreRefusedBeforeAnythingIsCharged) {
    LaunchToLobby();
    int purchases = 0;
    Core::Store->onPurchased.Subscribe(nullptr, [&](const AppStoreProduct&) { ++purchases; });
    const int64_t gems = Gems();
    {
        // The sale cannot be written down, and the store has to notice that before it charges or
        // announces anything.
        const FullDisk disk("sales.json");
        // The steps of Buy are spelled out, because the refusal has to be looked at between the
        // tap and the closing of the dialog.
        Core::Store->Buy("zorvane.gems1");
        Tap("Store/buy");
        EXPECT_THAT(Do("texts")["texts"], testing::Contains(Translate("store_refused")));
        EXPECT_FALSE(CanTap("Store/buy"));
        Look("store_refused");
        Tap("Store/close");
        Do("run 1");
    }
    EXPECT_FALSE(CanTap("Store/close"));
    EXPECT_EQ(std::pair(purchases, Gems()), std::pair(0, gems));
    // A fresh launch would deliver a sale that had been recorded after all, so the unchanged
    // balance shows that none was.
    LaunchToLobby();
    Do("run 1");
    EXPECT_EQ(Gems(), gems);

    // The store sells again once it can keep what it sells.
    Buy("zorvane.gems1");
    EXPECT_EQ(Gems(), gems + 80);
}

TEST_F(Purchases, ADamagedRecordOfSalesIsSetAsideAndTheStoreSellsOn) {
    // Each entry puts something in the place of sales.json that cannot be read as a list of sales.
    // The pipe is the delicate one: opening it for reading normally blocks until somebody writes,
    // which would hang the launch.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"not JSON", [&] { data.Write("sales.json", R"({"sales": [{"id": "0a")"); }},
        {"a sale without a product", [&] { data.Write("sales.json", R"({"sales": [{"id": "0a"}]})"); }},
        {"a folder", [&] { std::filesystem::create_directory(data.path / "sales.json"); }},
        {"a pipe, which nobody writes", [&] { ASSERT_EQ(mkfifo((data.path / "sales.json").c_str(), 0600), 0); }},
    };
    // The files set aside stay in the folder, so the expected suffix climbs from damaged1 to
    // damaged4 over the rounds.
    int number = 0;
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        make();
        LaunchToLobby();
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("kept under another name")));
        EXPECT_TRUE(std::filesystem::exists(data.path / fmt::format("sales.json.damaged{}", ++number)));
        const int64_t gems = Gems();
        Buy("zorvane.gems1");
        EXPECT_EQ(Gems(), gems + 80);
        Quit();
        // The purchase has written a new sales.json, which must go, since neither a folder nor a
        // pipe can be made under a name in use.
        std::filesystem::remove(data.path / "sales.json");
    }
}

TEST_F(Purchases, AreGrantedAndRecordedBeforeTheyAreAnnounced) {
    LaunchToLobby();
    const AppStoreProduct& pack = *Core::GameData->GetAppStoreProductById("gems1");
    const int64_t before = Core::Player->Balance().HardMoney;
    std::vector<int64_t> gainsSeen;
    // Looks at the profile from inside the announcement, so a grant or a record made only
    // afterwards would be caught.
    Core::Store->onPurchased.Subscribe(nullptr, [&](const AppStoreProduct& product) {
        EXPECT_TRUE(Core::Player->Stats().IsProductPurchased(product.id));
        gainsSeen.push_back(Core::Player->Balance().HardMoney - before);
    });

    // The cancelled dialog must announce nothing, which is why a single gain is expected from two
    // rounds.
    for (const char* answer : {"Store/cancel", "Store/buy"}) {
        Core::Store->Buy(pack.PlatformStoreId());
        Tap(answer);
        Do("run 0.5");
    }
    EXPECT_THAT(gainsSeen, testing::ElementsAre(pack.rewards.front().number));
}

using DevelopmentRun = GameTest;

TEST_F(DevelopmentRun, GrantsEveryRewardedAdWithoutShowingOneAndReportsNothing) {
    Launch();
    const std::string settings = *Resources::Read("build-settings.json");
    // Besides its message, this makes sure that the replacement below finds its text; otherwise
    // the run would go on with unchanged settings.
    ASSERT_THAT(settings, testing::HasSubstr(R"("editorShortcuts": false)")) << "a player's run is no development run";
    content.Write("build-settings.json",
                  ReplaceAll(settings, R"("editorShortcuts": false)", R"("editorShortcuts": true)"));
    LaunchToLobby();
    int rewards = 0;
    // With silent ads no real one can load, so the reward can only come from the development
    // shortcut.
    Do("service ads silent\nrun 1");
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "portal", [&] { ++rewards; });
    // The reward comes after a short delay, between 0.2 and 0.3 seconds after the request.
    Do("run 0.2");
    EXPECT_EQ(rewards, 0);
    Do("run 0.1");
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(CanTap("Ad/close"));
    EXPECT_FALSE(IsShown("UIAdsLoading"));
    Quit();
    EXPECT_THAT(RecordedEvents("login"), testing::IsEmpty());
}

using SaveNotice = GameTest;

// The notice comes once the retry has failed too, names the cause, leaves play to go on, and goes once a save lands.
// No text of the screen lies under the notice, on any shape of display that the game supports.
void ExpectClearOfTheScreen(std::string_view screen) {
    const Node* notice = Scene::Find<UISaveNotice>()->node;
    const Vec2 shown = Device.screenSize;
    // From wide to narrow: 20:9, 16:9 and 4:3.
    for (const Vec2& size : {Vec2(2400, 1080), Vec2(1280, 720), Vec2(1024, 768)}) {
        Device.screenSize = size;
        // The rectangles read below are stale until the layout has followed the new size.
        Layout::UpdateAll();
        const Rect panel = notice->Find("panel")->Get<RectTransform>()->ScreenRect();
        for (const Text* label : Canvases::VisibleLabels()) {
            // The notice's own labels lie on its panel by design, so a label is excused when
            // climbing its parents reaches the notice.
            const auto inside = [&] {
                for (const Node* above = label->node; above; above = above->Parent()) {
                    if (above == notice) return true;
                }
                return false;
            };
            const Rect under = label->node->Get<RectTransform>()->ScreenRect();
            // Two rectangles are apart when one ends before the other begins along either axis.
            // Touching edges count as apart: a label starting at x 500 clears a panel that ends
            // there.
            const bool apart = under.min.x >= panel.max.x || under.max.x <= panel.min.x || under.min.y >= panel.max.y ||
                               under.max.y <= panel.min.y;
            EXPECT_TRUE(inside() || apart) << screen << " at " << size.x << "x" << size.y << ": " << label->GetText();
        }
    }
    // The display is put back, because the callers go on playing and tapping on it.
    Device.screenSize = shown;
    Layout::UpdateAll();
}

TEST_F(SaveNotice, TellsWhySavesKeepFailingForAsLongAsTheyDo) {
    // Pairs the error that the disk returns with the ending of the text key it must lead to, such
    // as save_failed_full.
    const std::pair<std::errc, const char*> causes[] = {
        {std::errc::no_space_on_device, "full"},
        {std::errc::read_only_file_system, "denied"},
        {std::errc::io_error, "other"},
    };
    LaunchToLobby();
    for (const auto& [cause, reason] : causes) {
        SCOPED_TRACE(reason);
        {
            const FullDisk disk("zodidi", 0, cause);
            // Any change to the profile would do; the coin only gives the game something to save.
            Core::Player->AddMoney(MoneyType::Soft, 1, "test", "test");
            // After one second the save may have failed once, which is not yet worth a notice.
            // Five seconds later the retry has failed as well.
            Do("run 1");
            EXPECT_FALSE(IsShown("UISaveNotice"));
            Do("run 5");
            EXPECT_TRUE(IsShown("UISaveNotice"));
            const json texts = Do("texts")["texts"];
            EXPECT_THAT(texts, testing::Contains(Translate("save_failed")));
            EXPECT_THAT(texts, testing::Contains(Translate(fmt::format("save_failed_{}", reason))));
            EXPECT_TRUE(CanTap("UILobby/btnPlay"));
            Look(fmt::format("save_notice_{}", reason));
        }
        // The disk works again since the block above closed, so a retry within these seconds
        // succeeds and takes the notice away.
        Do("run 6");
        EXPECT_FALSE(IsShown("UISaveNotice"));
        EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Cannot save the profile")));
    }

    // Nor does it stand over a fight.
    const FullDisk disk("zodidi");
    Core::Player->AddMoney(MoneyType::Soft, 1, "test", "test");
    Do("run 6");
    EXPECT_TRUE(IsShown("UISaveNotice"));
    ExpectClearOfTheScreen("lobby");
    Tap("UILobby/btnPlay");
    Tap("UIGameWorlds/world1");
    Do("until uiState Game 10");
    EXPECT_FALSE(IsShown("UISaveNotice"));

    // The rewards screen's panels reach up higher than the lobby's buttons.
    Do("until screens UILifeForAds 240\nrun 0.6");
    Tap("UILifeForAds/closeBtn");
    Do("until uiState GameRewards 15\ndismiss 8");
    EXPECT_TRUE(IsShown("UISaveNotice"));
    ExpectClearOfTheScreen("rewards");
    Look("save_notice_rewards");
    Quit();
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Cannot save the profile")));
}

using FirstLaunch = GameTest;

TEST_F(FirstLaunch, WaitsForConsentReportsItselfOnceAndLogsNoKey) {
    std::string everything;
    const Object listener;
    // Subscribed before the first launch, so that the log of the start itself is searched for keys
    // too.
    Log::onLine.Subscribe(&listener, [&](Log::Level, std::string_view line) { everything += line; });
    Launch();
    // Ten seconds pass without an answer and the scene must still be First; only accepting moves
    // the start on.
    Do("run 10\nuntil scene First 0\ntap Consent/accept\nuntil scene Preload 2");
    EXPECT_TRUE(Olvi::UserConsentManager::Instance().GdprConsent());
    LaunchToLobby();
    LaunchToLobby();

    const BuildSettings& settings = BuildSettings::Get();
    for (const std::string& secret : {settings.adSdkKey, settings.analyticsApiKey, settings.savePassPhrase}) {
        EXPECT_THAT(everything, testing::Not(testing::HasSubstr(secret)));
    }
    Quit();
    // The first start is left in Preload, so the two launches to the lobby account for the two
    // logins. The event below is sent once for both.
    EXPECT_EQ(RecordedEvents("login", "revenue").size(), 2u);
    EXPECT_EQ(RecordedEvents("Low_value_enter_0_16", "revenue").size(), 1u);
    // Only the first activation is a new one; the last reports itself as an update.
    EXPECT_EQ(RecordedEvents("activation").front()["update"], false);
    EXPECT_EQ(RecordedEvents("activation").back()["update"], true);
}

TEST_F(FirstLaunch, GoesOnWhenTheConsentPlatformIsNotConfigured) {
    Launch();
    const std::string settings = *Resources::Read("build-settings.json");
    content.Write("build-settings.json",
                  ReplaceAll(settings, R"("consentSettingsId": "embedded")", R"("consentSettingsId": "")"));
    // Launches again so that the changed settings are read, and stops short of the lobby, because
    // consent is asked for on the way.
    Launch();
    // The game's own question still appears and accepting it still leads on, although the platform
    // reports an error.
    Do("until buttons Consent/accept 5\ntap Consent/accept\nuntil scene Preload 3");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("settings id is missing")));
    // Without a configured platform there is nothing for a button to open again.
    EXPECT_FALSE(Olvi::UserConsentManager::Instance().NeedShowCmpButton());
}

}  // namespace
}  // namespace Zorvane
