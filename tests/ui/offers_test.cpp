/*
 * Buys the lobby's paid offers through the store sheet and checks what each one adds to the
 * profile. An offer is opened by the lobby or straight from Core::UI, then CancelThenBuy goes
 * through the sale and returns the changes as a map from save path to new value. That map is
 * compared as a whole, so an entry too many fails just like a missing one. Recorded() and
 * ItemAdded() build the entries for a purchase and for a piece of equipment.
 */
#include "data/app_store_data.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "services/in_app_store.h"
#include "support/full_disk.h"
#include "ui/collection_test.h"
#include "ui/lobby/offers/ui_developer_message.h"
#include "ui/lobby/offers/ui_general_offer.h"
#include "ui/lobby/offers/ui_hero_offer.h"
#include "ui/lobby/offers/ui_hero_upgrade_offer.h"
#include "ui/lobby/offers/ui_offer.h"

namespace Zorvane {
namespace {

using Offers = CollectionTest;

TEST_F(Offers, TheDiscountedHeroIsSoldWhileItsClockRuns) {
    Core::UI->heroOffer->Show(13, 2);
    Look("hero_offer");
    // The price before the discount is written as the store writes the price.
    EXPECT_TRUE(Reads("-75%") && Reads("$4.99") && Reads("$20.00"));
    // The times fit an offer of four hours, or 14400 seconds: 14368 and 1 more leave 31. The
    // second reading allows for time that has passed since the offer opened.
    Do("clock 14368\nrun 1");
    EXPECT_TRUE(Reads("0h 00m 30s") || Reads("0h 00m 31s"));

    EXPECT_EQ(CancelThenBuy("UIHeroOffer/purchaseBtn"),
              (ProfileChange{{"/BalanceSave/ss/1", 13},
                             {"/BalanceSave/cs", 13},
                             {"/BalanceSave/s/p/0", Recorded("hero_offer_13_2")},
                             {"/BalanceSave/s/s", 1}}));
    EXPECT_FALSE(IsShown("UIHeroOffer"));
    EXPECT_EQ(CountRewards(), 1);

    Core::UI->heroOffer->Show(1, 2);
    EXPECT_FALSE(IsShown("UIHeroOffer"));
}

TEST_F(Offers, TheLobbyOpensANewHeroOfferOnceAndItsTileGoesWhenBought) {
    // Set before the lobby is entered again, since it is on entering that the offer opens.
    Core::Player->Stats().GamesPlayed = 3;
    // Leaves the lobby and comes back, then clears away the daily bonus that may lie on top.
    const auto returnToLobby = [&] {
        Core::UI->SetState(UIState::Quests);
        Do("back\nrun 0.5");
        CloseDailyBonus();
    };
    returnToLobby();
    Tap("UIHeroOffer/btnClose");
    Do("run 125");
    returnToLobby();
    EXPECT_FALSE(IsShown("UIHeroOffer"));

    // The carousel shows one tile at a time, so each gets its turn to appear.
    Do("until buttons UILobby/offerNoAds 11\nuntil buttons UILobby/heroOfferBtn 11");
    Look("carousel");
    Tap("UILobby/heroOfferBtn");
    // The test does not choose the hero, so the expected product is built from the active offer;
    // skin 13 would give "hero_offer_13_2".
    const HeroOffer offer = AppStoreData::GetActiveHeroOffer();
    EXPECT_EQ(CancelThenBuy("UIHeroOffer/purchaseBtn"),
              (ProfileChange{{"/BalanceSave/ss/1", offer.skinId},
                             {"/BalanceSave/cs", offer.skinId},
                             {"/BalanceSave/s/p/0", Recorded(fmt::format("hero_offer_{}_2", offer.skinId))},
                             {"/BalanceSave/s/s", 1}}));
    EXPECT_EQ(CountRewards(), 1);
    EXPECT_TRUE(CanTap("UILobby/offerNoAds"));
    // A single offer is left, so there is nothing to page to.
    EXPECT_FALSE(CanTap("UILobby/nextOfferBtn"));

    // With nothing left to sell, the carousel is empty.
    Tap("UILobby/offerNoAds");
    // The changes are not looked at here; the sale of this product has a test of its own below.
    CancelThenBuy("UIDeveloperMessage/purchaseBtn");
    EXPECT_EQ(CountRewards(), 1);
    EXPECT_FALSE(CanTap("UILobby/offerNoAds") || CanTap("UILobby/heroOfferBtn"));
}

// The pop-up grants the levels itself, so the store delivers the sale again to a launch that has not opened it.
TEST_F(Offers, ABoostCutOffBeforeItsSaveGoesToItsHeroAtTheNextLaunch) {
    Core::Player->UnlockSkin(9, "test");
    Core::Player->ChooseSkin(9);
    // Gives the unlocked hero time to reach the disk before it fills up.
    Do("run 1");
    const int level = Heroes().GetSkinLevel(9);
    {
        // Saving fails until the end of this block.
        const FullDisk disk("zodidi");
        Core::UI->heroUpgradeOffer->Show(9);
        Tap("UIHeroUpgradeOffer/purchaseBtn");
        Tap("Store/buy");
        Do("run 0.2");
        // The levels are there in memory although they could not be saved.
        EXPECT_EQ(Heroes().GetSkinLevel(9), level + 10);
        // Must come before the disk has room again, or the boost could still be saved and the test
        // would prove nothing.
        KillTheGame();
    }
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("No space left on device")));
    LaunchToLobby();
    // Ten levels more, not twenty: the sale delivered again counts once.
    EXPECT_EQ(Heroes().GetSkinLevel(9), level + 10);
    EXPECT_TRUE(Core::Player->Stats().IsProductPurchased("hero_upgrade_offer_3"));
}

TEST_F(Offers, BundlesBringAllThatTheyShow) {
    Balance().Level = 3;
    Core::Player->Stats().GamesPlayed = 3;
    Core::UI->SetState(UIState::Bank);
    Look("shop_offers");
    Tap("UIBank/bundle1");
    Look("bundle_hero");
    // The higher price is four times the lower one.
    EXPECT_TRUE(Reads("$4.99") && Reads("$19.96"));
    Tap("UIGeneralOffer/weaponInfoBtn");
    Look("weapon_info");
    // The weapon is only on view here, so it can be neither worn nor improved.
    EXPECT_FALSE(CanTap("UIEquipItem/equipBtn") || CanTap("UIEquipItem/upgradeBtn"));
    Tap("UIEquipItem/closeBtn");
    // The new weapon has index 2, which makes three items. The bundle after it adds indexes 3 and
    // 4, and the count goes to 5.
    ProfileChange heroAndWeapon = ItemAdded(2, {3, 8, 0, 0});
    heroAndWeapon.insert({{"/EquipmentSave/n", 3},
                          {"/BalanceSave/ss/1", 7},
                          {"/BalanceSave/cs", 7},
                          {"/BalanceSave/hm", 150},
                          {"/BalanceSave/s/p/0", Recorded("bundle1")},
                          {"/BalanceSave/s/s", 1}});
    EXPECT_EQ(CancelThenBuy("UIGeneralOffer/purchaseBtn"), heroAndWeapon);
    EXPECT_EQ(CountRewards(), 3);
    EXPECT_FALSE(CanTap("UIBank/bundle1"));

    Core::UI->generalOffer->Show(*Core::GameSettings->Offers.GetOffer(2));
    Look("bundle_equipment");
    ProfileChange armourAndRing = ItemAdded(3, {4, 8, 2, 0});
    armourAndRing.merge(ItemAdded(4, {5, 7, 1, 0}));
    // The gems are a running total: 150 from the first bundle and 300 from this one. The entry
    // "/BalanceSave/s/s" came with the first purchase and is not expected again.
    armourAndRing.insert(
        {{"/EquipmentSave/n", 5}, {"/BalanceSave/hm", 450}, {"/BalanceSave/s/p/1", Recorded("bundle2")}});
    EXPECT_EQ(CancelThenBuy("UIGeneralOffer/purchaseBtn"), armourAndRing);
}

TEST_F(Offers, TheBoostAsksBeforeClosingAndStopsAtTheLastLevel) {
    Core::Player->UnlockSkin(9, "test");
    Core::UI->heroUpgradeOffer->Show(9);
    Look("boost");
    Tap("UIHeroUpgradeOffer/btnClose");
    // After a No the offer is still open, and the purchase goes on from there.
    Tap("UIPopupConfirm/btnNo");
    EXPECT_EQ(CancelThenBuy("UIHeroUpgradeOffer/purchaseBtn"),
              (ProfileChange{{"/BalanceSave/su/l/9", 41},
                             {"/BalanceSave/s/p/0", Recorded("hero_upgrade_offer_3")},
                             {"/BalanceSave/s/s", 1}}));
    // Taken early, because the offer closes by itself within the next two seconds.
    Look("boost_bought", 0.3f);
    Do("run 2");
    EXPECT_FALSE(IsShown("UIHeroUpgradeOffer"));

    Core::UI->heroUpgradeOffer->Show(9);
    Tap("UIHeroUpgradeOffer/btnClose");
    Tap("UIPopupConfirm/btnYes");
    EXPECT_FALSE(IsShown("UIHeroUpgradeOffer"));

    // A payment that comes through late is honoured all the same.
    Core::Store->Buy("zorvane.hero_upgrade_offer_4");
    Tap("Store/buy");
    Do("run 0.2");
    // The first sale left 41, so ten levels more would go past 50, where the hero stops. No offer
    // was open this time: the payment alone brought the levels.
    EXPECT_EQ(Heroes().GetSkinLevel(9), 50);
}

TEST_F(Offers, TheEndOfAdsAndTheWinterPackAreSoldOnce) {
    Core::UI->developerMessage->Show();
    Look("no_ads");
    EXPECT_EQ(CancelThenBuy("UIDeveloperMessage/purchaseBtn"), (ProfileChange{{"/BalanceSave/na", 1},
                                                                              {"/BalanceSave/hm", 100},
                                                                              {"/BalanceSave/s/p/0", Recorded("noads")},
                                                                              {"/BalanceSave/s/s", 1}}));
    EXPECT_FALSE(IsShown("UIDeveloperMessage"));
    EXPECT_EQ(CountRewards(), 1);

    // The pack is looked up by its type among the children of the UI.
    UIOffer* pack = Core::UI->node->GetInChildren<UIOffer>();
    pack->Show(1);
    Look("winter_pack", 2);
    ProfileChange winter = ItemAdded(2, {3, 9, 0, 0});
    // The 300 gems include the 100 that came with the end of ads.
    winter.insert({{"/EquipmentSave/n", 3},
                   {"/BalanceSave/ss/1", 6},
                   {"/BalanceSave/cs", 6},
                   {"/BalanceSave/hm", 300},
                   {"/BalanceSave/s/p/1", Recorded("winterpack")}});
    EXPECT_EQ(CancelThenBuy("UIOffer/purchaseBtn"), winter);
    EXPECT_EQ(CountRewards(), 3);
    // Once sold, the pack does not open again.
    pack->Show(1);
    EXPECT_FALSE(IsShown("UIOffer"));
}

}  // namespace
}  // namespace Zorvane
