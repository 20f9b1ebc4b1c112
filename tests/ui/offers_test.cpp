#include "data/game_data.h"
#include "data/game_settings.h"
#include "services/in_app_store.h"
#include "ui/collection_test.h"
#include "ui/lobby/offers/ui_developer_message.h"
#include "ui/lobby/offers/ui_general_offer.h"
#include "ui/lobby/offers/ui_hero_offer.h"
#include "ui/lobby/offers/ui_hero_upgrade_offer.h"
#include "ui/lobby/offers/ui_offer.h"

namespace Zorvane {
namespace {

class Offers : public CollectionTest {
protected:
    // Cancels once, which must change nothing, and then pays.
    void CancelThenBuy(std::string_view button) {
        const auto before = Do("state")["profile"];
        Tap(button);
        Tap("Store/cancel");
        Do("run 0.2");
        EXPECT_EQ(Do("state")["profile"], before);
        Tap(button);
        Tap("Store/buy");
        Do("run 0.2");
    }
};

TEST_F(Offers, TheDiscountedHeroIsSoldWhileItsClockRuns) {
    Core::UI->heroOffer->Show(13, 2);
    Look("hero_offer");
    EXPECT_TRUE(Reads("-75%") && Reads("20.00"));
    Do("clock 14368\nrun 1");
    EXPECT_TRUE(Reads("0h 00m 30s") || Reads("0h 00m 31s"));

    CancelThenBuy("UIHeroOffer/purchaseBtn");
    EXPECT_EQ(Core::Player->CurrentSkin(), 13);
    EXPECT_FALSE(IsShown("UIHeroOffer"));
    EXPECT_EQ(CountRewards(), 1);

    Core::UI->heroOffer->Show(1, 2);
    EXPECT_FALSE(IsShown("UIHeroOffer"));
}

TEST_F(Offers, TheLobbyOpensANewHeroOfferOnceAndItsTileGoesWhenBought) {
    Core::Player->Stats().GamesPlayed = 3;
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

    Do("until buttons UILobby/offerNoAds 11\nuntil buttons UILobby/heroOfferBtn 11");
    Look("carousel");
    Tap("UILobby/heroOfferBtn");
    CancelThenBuy("UIHeroOffer/purchaseBtn");
    EXPECT_EQ(CountRewards(), 1);
    EXPECT_TRUE(CanTap("UILobby/offerNoAds"));
    EXPECT_FALSE(CanTap("UILobby/nextOfferBtn"));
}

TEST_F(Offers, BundlesBringAllThatTheyShow) {
    Balance().Level = 3;
    Core::Player->Stats().GamesPlayed = 3;
    Core::UI->SetState(UIState::Bank);
    Look("shop_offers");
    Tap("UIBank/bundle1");
    Look("bundle_hero");
    Tap("UIGeneralOffer/weaponInfoBtn");
    Look("weapon_info");
    EXPECT_FALSE(CanTap("UIEquipItem/equipBtn") || CanTap("UIEquipItem/upgradeBtn"));
    Tap("UIEquipItem/closeBtn");
    CancelThenBuy("UIGeneralOffer/purchaseBtn");
    EXPECT_TRUE(Core::Player->HasSkin(7) && Core::Player->HasWeapon(8));
    EXPECT_EQ(CountRewards(), 3);
    EXPECT_FALSE(CanTap("UIBank/bundle1"));

    Core::UI->generalOffer->Show(*Core::GameSettings->Offers.GetOffer(2));
    Look("bundle_equipment");
    CancelThenBuy("UIGeneralOffer/purchaseBtn");
    EXPECT_EQ(Equipment().itemsData.size(), 5);
    EXPECT_EQ(Balance().HardMoney, 450);
}

TEST_F(Offers, TheBoostAsksBeforeClosingAndStopsAtTheLastLevel) {
    Core::Player->UnlockSkin(9, "test");
    Core::UI->heroUpgradeOffer->Show(9);
    Look("boost");
    Tap("UIHeroUpgradeOffer/btnClose");
    Tap("UIPopupConfirm/btnNo");
    CancelThenBuy("UIHeroUpgradeOffer/purchaseBtn");
    Look("boost_bought", 0.3f);
    EXPECT_EQ(Heroes().GetSkinLevel(9), 41);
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
    EXPECT_EQ(Heroes().GetSkinLevel(9), 50);
}

TEST_F(Offers, TheEndOfAdsAndTheWinterPackAreSoldOnce) {
    Core::UI->developerMessage->Show();
    Look("no_ads");
    CancelThenBuy("UIDeveloperMessage/purchaseBtn");
    EXPECT_TRUE(Balance().NoAds);
    EXPECT_FALSE(IsShown("UIDeveloperMessage"));
    EXPECT_EQ(CountRewards(), 1);

    UIOffer* pack = Core::UI->node->GetInChildren<UIOffer>();
    pack->Show(1);
    Look("winter_pack", 2);
    CancelThenBuy("UIOffer/purchaseBtn");
    EXPECT_TRUE(Core::Player->HasSkin(6) && Core::Player->HasWeapon(9));
    EXPECT_EQ(Balance().HardMoney, 300);
    EXPECT_EQ(CountRewards(), 3);
    pack->Show(1);
    EXPECT_FALSE(IsShown("UIOffer"));
}

}  // namespace
}  // namespace Zorvane
