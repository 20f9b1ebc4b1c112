/*
 * Drives the lobby with amounts large enough to need digit groups, and checks how amounts, prices
 * and countdowns are written. The fixture launches the game on edited copies of its JSON, and the
 * first test then walks many screens in that one session, reading the visible text of each. The
 * price and countdown tests mostly call the formatting functions directly, and rely on the launch
 * for the catalogue and the localization.
 */
#include <fstream>
#include <regex>

#include "core/localization.h"
#include "engine/system/build_info.h"
#include "support/lobby_journey.h"
#include "ui/lobby/offers/offer_terms.h"
#include "ui/lobby/offers/ui_hero_upgrade_offer.h"
#include "ui/match/ui_level_up.h"
#include "ui/widgets/timer.h"

namespace Zorvane {
namespace {

// A catalogue whose amounts run to five digits, so that one written without its groups shows.
class Amounts : public LobbyJourney {
protected:
    // The catalogue edits come before the launch, so that the game starts with them; the balances
    // and the name are set after it, on the running profile.
    void SetUp() override {
        Patch("Data/TrophyRoad.json", [](nlohmann::json& road) { road["freeRewards"][0]["number"] = 30000; });
        Patch("Data/GameData.json", [](nlohmann::json& data) {
            // These figures return as expected texts in the first test: 1513 must read "1 513" on
            // the hero screen, and 2263 must read "2 263" in the upgrade offer.
            data["Skins"][0]["stats"]["health"] = 1513;
            data["Skins"][0]["stats"]["damage"] = 2263;
            data["CaseSettings"]["key1HardPrice"]["priceValue"] = 12000;
            data["CaseSettings"]["key2HardPrice"]["priceValue"] = 45000;
        });
        Patch("Data/GameSettings.json", [](nlohmann::json& settings) {
            settings["Miner"]["maxMinerChest"] = 1200;
            settings["Offers"]["all"][0]["rewards"][2]["number"] = 15000;
        });
        LaunchToLobby();
        Balance().SoftMoney = 123'456;
        Balance().HardMoney = 54'321;
        Player().PlayerName = "Wanderer";  // not the default, which ends in the account's number
    }

    // Reads the file from the source tree and writes the edited copy elsewhere, so the source
    // stays as it is. Each call starts from the source again, which is why all the edits to one
    // file belong in one call.
    void Patch(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
        std::ifstream original(BuildInfo::SourceDir() / "content" / file);
        nlohmann::json json = nlohmann::json::parse(original);
        edit(json);
        content.Write(file, json.dump());
    }

    // The amount is on show, and no number on show is written without its groups.
    static void ExpectGrouped(std::string_view amount) {
        const std::vector<std::string> texts = Canvases::VisibleTexts();
        // A substring is enough, so "/1 200" is found in a text such as "0/1 200".
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) {
            return text.find(amount) != std::string::npos;
        })) << amount;
        // Four digits in a row anywhere fail: "1513" does, while "1 513" and "999" pass. This
        // covers every visible text, not just the amount under test.
        for (const std::string& text : texts) EXPECT_FALSE(std::regex_search(text, std::regex("\\d{4}"))) << text;
    }
};

TEST_F(Amounts, EveryScreenWritesItsAmountsInGroups) {
    // The preparation runs with the lobby open, and the taps follow in order. A row without taps
    // relies on its preparation to bring the amount on show.
    const struct {
        std::function<void()> prepare;
        std::vector<const char*> taps;
        const char* amount;
    } screens[] = {
        {[] {}, {"UILobby/btnTrophy"}, "30 000"},
        {[] {}, {"UILobby/btnShop"}, "45 000"},
        {[] {}, {"UILobby/btnShop", "UIBank/chest1"}, "12 000"},
        {[] { Balance().RewardAds = 1500; }, {"UILobby/btnPortal"}, "1 500"},
        {[] { Player().Skins().AddCards(Player().CurrentSkin(), 2500); }, {"UILobby/btnChangeHero"}, "2 500"},
        {[] {}, {"UILobby/btnChangeHero"}, "1 513"},
        {[] { Reward{RewardType::Miner}.Take(false); }, {}, "/1 200"},
        {[] {}, {"UILobby/minerBtn"}, "/1 200"},
        {[] { Core::UI->exp->Show(14, 1230, 0, 1360); }, {}, "1 230 / 1 360"},
        // Last, since offers pop up in the lobby from then on.
        {[] {
             // The progress made here stays for the row after it; the 15 000 expected is the
             // reward number patched into the first offer.
             Balance().Level = 6;
             Player().Stats().GamesPlayed = 3;
             for (const ArenaData& arena : Catalogue().Worlds.GetWorld(1)->arenas) Player().CompleteArana(arena.id);
         },
         {"UILobby/btnShop"},
         "15 000"},
        // Last too, since it asks before it closes.
        {[] { Core::UI->heroUpgradeOffer->Show(Player().CurrentSkin()); }, {}, "2 263"},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.amount);
        // Only the screens are reset between rows. Balances, cards and the miner keep what earlier
        // rows did to them, so the order of the rows matters.
        for (UIBase* open : Core::UI->Screens()) open->Hide();
        Core::UI->SetState(UIState::Lobby);
        Do("run 0.5");
        screen.prepare();
        for (const char* button : screen.taps) Tap(button);
        Do("run 1");
        ExpectGrouped(screen.amount);
    }
}

// What an offer would cost without its discount is a price like any other, in the store's currency.
TEST_F(Amounts, APriceBeforeItsDiscountIsWrittenAsTheStoreWritesItsPrice) {
    const struct {
        const char* product;
        int discountLevel;
        const char* price;
        const char* before;
    } cases[] = {
        {"hero_offer_6_2", 2, "$1.99", "$7.96"},     // 7.96, to the cent below 8
        {"hero_offer_6_1", 1, "$4.99", "$8.00"},     // 8.32, whole below 80
        {"hero_offer_13_1", 1, "$11.99", "$20.00"},  // 19.98
        {"hero_offer_13_2", 2, "$4.99", "$20.00"},   // 19.96
    };
    // The figures fit a discount of 40% at level 1 and 75% at level 2: 1.99 / 0.25 = 7.96, and
    // 4.99 / 0.6 = 8.32, which is then written as $8.00.
    for (const auto& [id, discountLevel, price, before] : cases) {
        const AppStoreProduct& product = *OfferTerms::Product(id);
        EXPECT_EQ(OfferTerms::PriceText(product), price) << id;
        EXPECT_EQ(OfferTerms::PriceBeforeDiscount(product, OfferTerms::HeroDiscount(discountLevel)), before) << id;
    }
    // A bundle's value keeps its cents: 19.96 stays here, though the same figure became $20.00 as
    // a price before discount.
    EXPECT_EQ(OfferTerms::BundleValue(*OfferTerms::Product("bundle1")), "$19.96");
}

TEST_F(Amounts, CountdownsNameTheirUnitsInTheLanguageOfTheGame) {
    const auto in = [](int64_t seconds) { return seconds * Clock::kTicksPerSecond; };
    const struct {
        Localization::PseudoLanguage language;
        const char* hours;
        const char* minutes;
        const char* offer;  // which always names its hours, in plain figures
    } cases[] = {
        {Localization::English, "01h 01m 05s", "00m 02s", "0h 00m 02s"},
        {Localization::Russian, "01ч 01м 05с", "00м 02с", "0ч 00м 02с"},
        {Localization::Japanese, "01時間01分05秒", "00分02秒", "0時間00分02秒"},
        {Localization::Thai, "01 ชม. 01 นาที 05 วิ", "00 นาที 02 วิ", "0 ชม. 00 นาที 02 วิ"},
    };
    for (const auto& [language, hours, minutes, offer] : cases) {
        Core::Localization->SetLanguage(language);
        // 3665 seconds are one hour, one minute and five seconds. Under an hour, as in the next
        // check, this form drops the hours, while the offer's form keeps them as a single 0.
        EXPECT_EQ(Timer::Countdown(in(3600 + 65)), hours);
        EXPECT_EQ(Timer::Countdown(in(2)), minutes);
        EXPECT_EQ(Timer::OfferCountdown(in(2)), offer);
        // At 26 hours both forms must agree, so the comparison needs no text of its own for each
        // language.
        EXPECT_EQ(Timer::OfferCountdown(in(26 * 3600)), Timer::Countdown(in(26 * 3600)));
    }
    // Every language has its own units, and keeps the figures.
    for (const Localization::PseudoLanguage language : Localization::languages) {
        Core::Localization->SetLanguage(language);
        const std::string countdown = Timer::OfferCountdown(in(4 * 3600 + 5 * 60 + 9));
        // The pattern must match the whole text: hours without a leading zero, minutes and seconds
        // with one, and some unit after each figure, the last included.
        EXPECT_THAT(countdown, testing::MatchesRegex("4[^0-9]+05[^0-9]+09[^0-9]+")) << static_cast<int>(language);
        EXPECT_EQ(countdown.find("countdown"), std::string::npos) << countdown;
    }

    // The hero tile in the shop counts down in the same words.
    Core::Localization->SetLanguage(Localization::Russian);
    Player().Stats().GamesPlayed = 3;
    Core::UI->SetState(UIState::Bank);
    Do("run 1");
    EXPECT_TRUE(Reads("4ч 00м 00с"));
}

}  // namespace
}  // namespace Zorvane
