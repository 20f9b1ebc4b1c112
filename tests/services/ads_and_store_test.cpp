#include "core/build_settings.h"
#include "core/localization.h"
#include "data/game_data.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/resources.h"
#include "match/game_core.h"
#include "profile/player_data.h"
#include "services/applovin_manager.h"
#include "services/consent/user_consent_manager.h"
#include "services/in_app_store.h"
#include "services/periodic_ads.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "ui/popups/ui_ads_loading.h"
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
        Core::UI->loadingAds->ShowAds(
            AdsPlacement::rewarded, "portal", [this] { ++rewards; }, [this] { ++dismissals; });
    }

    int rewards = 0;
    int dismissals = 0;
};

TEST_F(Ads, OnlyAnAdWatchedToItsEndIsRewardedAndOnlyOnce) {
    Request();
    Request();
    Do("until buttons Ad/close 1\nrun 2\ntap Ad/close\nrun 1");
    EXPECT_EQ(std::pair(rewards, dismissals), std::pair(0, 1));

    Request();
    Do("until buttons Ad/close 1");
    const float pausedAt = Clock::Time();
    Do("run 3.1\nshot ad.png");
    EXPECT_EQ(Clock::Time(), pausedAt);
    EXPECT_THAT(Do("texts")["texts"], testing::AllOf(testing::Contains(Translate("ad_finished")),
                                                     testing::Not(testing::Contains(Translate("lobby_play")))))
        << "nothing behind the card can be read";
    Do("back\nrun 2");
    EXPECT_EQ(std::pair(rewards, dismissals), std::pair(1, 2));
    EXPECT_FALSE(IsShown("UIPopupQuit"));
    EXPECT_EQ(Core::Player->Balance().RewardAds, 1);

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
    Core::Ads->onInterstialCanceled.Subscribe(nullptr, [&] { ++releases; });
    Do("run 60");
    EXPECT_FALSE(Core::PeriodicAds->Trigger()) << "not for a newcomer";

    Core::Player->Balance().Level = 1;
    EXPECT_TRUE(Core::PeriodicAds->Trigger());
    Tap("Ad/close");
    Do("run 59");
    EXPECT_FALSE(Core::PeriodicAds->Trigger());
    EXPECT_EQ(releases, 1);

    Do("run 2");
    EXPECT_TRUE(Core::PeriodicAds->Trigger());
    Do("service ads silent\nrun 1");
    EXPECT_EQ(releases, 2);

    Core::Player->Balance().NoAds = true;
    Do("service ads ok\nrun 61");
    EXPECT_FALSE(Core::PeriodicAds->Trigger());
}

TEST_F(Ads, OnlyALongAbsenceLoadsTheRewardedAdAfresh) {
    int loads = 0;
    const Object listener;
    Log::onLine.Subscribe(&listener, [&](Log::Level, std::string_view line) {
        loads += line.starts_with("applovindb load rewarded ad") ? 1 : 0;
    });
    Do("pause 60\nrun 1.5");
    EXPECT_EQ(loads, 0);
    Do("pause 180\nrun 0.8");
    EXPECT_EQ(loads, 0);
    Do("run 0.4");
    EXPECT_EQ(loads, 1);
}

TEST_F(Ads, ARequestWhileWaitingIsDroppedAndOnlyAReviveMarksTheMatchAsAway) {
    int revivals = 0;
    const auto askForRevival = [&] {
        Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "respawn_for_ads", [&] { ++revivals; });
    };
    GameCore::respawnAdsRequested = false;
    Do("service ads silent");
    Request();
    Do("run 1");  // long enough apart, so that only the waiting stands in its way
    askForRevival();
    Do("service ads ok\nuntil buttons Ad/close 5\nrun 3.1\ntap Ad/close\nrun 1");
    EXPECT_EQ(std::pair(rewards, revivals), std::pair(1, 0));
    EXPECT_FALSE(GameCore::respawnAdsRequested);

    for (const char* health : {"silent", "ok"}) {
        SCOPED_TRACE(health);
        Do(fmt::format("service ads {}\nrun 1", health));
        askForRevival();
        Do("service ads ok\nuntil buttons Ad/close 5");
        EXPECT_TRUE(std::exchange(GameCore::respawnAdsRequested, false));
        Do("run 3.1\ntap Ad/close\nrun 1");
    }
    EXPECT_EQ(revivals, 2);
}

using Purchases = GameTest;

TEST_F(Purchases, AreGrantedAndRecordedBeforeTheyAreAnnounced) {
    LaunchToLobby();
    const AppStoreProduct& pack = *Core::GameData->GetAppStoreProductById("gems1");
    const int64_t before = Core::Player->Balance().HardMoney;
    std::vector<int64_t> gainsSeen;
    Core::Store->onPurchased.Subscribe(nullptr, [&](const AppStoreProduct& product) {
        EXPECT_TRUE(Core::Player->Stats().IsProductPurchased(product.id));
        gainsSeen.push_back(Core::Player->Balance().HardMoney - before);
    });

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
    ASSERT_THAT(settings, testing::HasSubstr(R"("editorShortcuts": false)")) << "a player's run is no development run";
    content.Write("build-settings.json",
                  ReplaceAll(settings, R"("editorShortcuts": false)", R"("editorShortcuts": true)"));
    LaunchToLobby();
    int rewards = 0;
    Do("service ads silent\nrun 1");
    Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "portal", [&] { ++rewards; });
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
TEST_F(SaveNotice, TellsWhySavesKeepFailingForAsLongAsTheyDo) {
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
            Core::Player->AddMoney(MoneyType::Soft, 1, "test", "test");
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
        Do("run 6");
        EXPECT_FALSE(IsShown("UISaveNotice"));
        EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("Cannot save the profile")));
    }
}

using FirstLaunch = GameTest;

TEST_F(FirstLaunch, WaitsForConsentReportsItselfOnceAndLogsNoKey) {
    std::string everything;
    const Object listener;
    Log::onLine.Subscribe(&listener, [&](Log::Level, std::string_view line) { everything += line; });
    Launch();
    Do("run 10\nuntil scene First 0\ntap Consent/accept\nuntil scene Preload 2");
    EXPECT_TRUE(Olvi::UserConsentManager::Instance().GdprConsent());
    LaunchToLobby();
    LaunchToLobby();

    const BuildSettings& settings = BuildSettings::Get();
    for (const std::string& secret : {settings.adSdkKey, settings.analyticsApiKey, settings.savePassPhrase}) {
        EXPECT_THAT(everything, testing::Not(testing::HasSubstr(secret)));
    }
    Quit();
    EXPECT_EQ(RecordedEvents("login", "revenue").size(), 2u);
    EXPECT_EQ(RecordedEvents("Low_value_enter_0_16", "revenue").size(), 1u);
    EXPECT_EQ(RecordedEvents("activation").front()["update"], false);
    EXPECT_EQ(RecordedEvents("activation").back()["update"], true);
}

TEST_F(FirstLaunch, GoesOnWhenTheConsentPlatformIsNotConfigured) {
    Launch();
    const std::string settings = *Resources::Read("build-settings.json");
    content.Write("build-settings.json",
                  ReplaceAll(settings, R"("consentSettingsId": "embedded")", R"("consentSettingsId": "")"));
    Launch();
    Do("until buttons Consent/accept 5\ntap Consent/accept\nuntil scene Preload 3");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("settings id is missing")));
    EXPECT_FALSE(Olvi::UserConsentManager::Instance().NeedShowCmpButton());
}

}  // namespace
}  // namespace Zorvane
