/*
 * Checks how heroes are chosen, bought, levelled up and summoned from the portal. A typical case
 * sets the currencies and hero records directly, acts through the screens and compares the saved
 * profile before and after, so a refused purchase shows as no change at all. Where the draw
 * decides what is won, ButHeroes and Holdings take the chance out: one drops the drawn records,
 * the other counts heroes and cards together.
 */
#include "data/game_data.h"
#include "data/lookup.h"
#include "ui/collection_test.h"
#include "ui/lobby/heroes/hero_preview.h"
#include "ui/lobby/heroes/ui_perk_info.h"
#include "ui/lobby/heroes/ui_skin_info.h"
#include "ui/lobby/heroes/ui_skins_portal.h"
#include "ui/lobby/offers/ui_hero_offer.h"

namespace Zorvane {
namespace {

class HeroScreens : public CollectionTest {
protected:
    // Update must come first: the hero's entry is looked up and written to at once, so it has to
    // exist by then.
    static void SetLevel(int skinId, int level) {
        Heroes().Update();
        FindBy(Heroes().entries, &SkinsUpgrades::Entry::id, skinId)->level = level;
    }
    // Leaves out the records of heroes and cards, which the draw decides.
    static ProfileChange ButHeroes(ProfileChange change) {
        // Besides levels and cards, su/ takes the count of summons with it; cs is the chosen hero,
        // which a newly won one can become.
        std::erase_if(change, [](const auto& entry) {
            return entry.first.starts_with("/BalanceSave/su/") || entry.first.starts_with("/BalanceSave/ss/") ||
                   entry.first == "/BalanceSave/cs";
        });
        return change;
    }
    // Heroes and cards together.
    static int Holdings() {
        // Five cards, or four and a new hero, both raise the count by five.
        int count = static_cast<int>(Balance().Skins.size());
        for (const auto& hero : Heroes().entries) count += hero.cards;
        return count;
    }
};

TEST(PerkFigures, FollowThePerksType) {
    using enum PerkType;
    // Damage multiplies the values from the first through the level's own: 1.1 * 1.1 * 1.2 =
    // 1.452, a gain of 45 per cent. ReloadSpeed shows what its factor takes off, so 0.875 gives
    // 12.5, shown as 12. BulletSpeed shows the whole 130 per cent and Shield its plain value.
    const std::tuple<PerkType, std::vector<float>, int, std::string> cases[] = {
        {Damage, {1.1f, 1.1f, 1.2f}, 2, "45"},
        {ReloadSpeed, {1, 0.875f}, 1, "12"},
        {CritChance, {7}, 3, "15"},
        {MaxHealth, {1, 1.25f}, 1, "25"},
        {BulletSpeed, {1, 1.3f}, 1, "130"},
        {LowerDamageFromTraps, {1, 0.7f}, 1, "30"},
        {Shield, {2.5f}, 1, "2.5"},
    };
    for (const auto& [type, values, level, figure] : cases) {
        EXPECT_EQ(UIPerkInfo::FigureOf({.type = type, .upgrades = values}, level), figure) << static_cast<int>(type);
    }
}

TEST_F(HeroScreens, LookingChoosesOnlyAnOwnedHeroAndBuyingTakesItsGems) {
    Core::Player->UnlockSkin(4, "test");
    Core::UI->SetState(UIState::Skins);
    Tap("UISkins/hero4");
    EXPECT_EQ(Core::Player->CurrentSkin(), 4);
    EXPECT_FALSE(CanTap("UISkins/buyNowBtn"));
    Look("heroes");

    Tap("UISkins/hero3");
    // Looking at a hero that is not owned leaves the chosen one in place.
    EXPECT_EQ(Core::Player->CurrentSkin(), 4);
    EXPECT_FALSE(CanTap("UISkins/levelUpButton"));
    Look("heroes_not_owned");
    // The hero costs 15 gems: 14 bring up the offer of more, and 16 leave one.
    Balance().HardMoney = 14;
    const nlohmann::json before = Profile();
    Tap("UISkins/buyNowBtn");
    Do("until buttons UINoMoneyHard/hard2Btn 1");
    EXPECT_EQ(Profile(), before);

    Tap("UINoMoneyHard/btnClose");
    Balance().HardMoney = 16;
    Tap("UISkins/buyNowBtn");
    EXPECT_EQ(Balance().HardMoney, 1);
    EXPECT_EQ(Core::Player->CurrentSkin(), 3);
}

// That is the dearest of all views.
TEST_F(HeroScreens, EveryHeroIsCheapEnoughToDrawInCloseUpOverTheLobby) {
    Core::UI->heroOffer->Show(13, 1);
    Do("run 0.6");
    for (const SkinData& hero : Core::GameData->Skins) {
        if (!hero.availableForPurchase) continue;
        // The offer stays open throughout; only the hero in the preview changes from one
        // measurement to the next.
        HeroPreview::Show(hero.id);
        ExpectWithinDrawingBudget(hero.skinName());
    }
}

TEST_F(HeroScreens, AHeroIsSoldForRealMoney) {
    Core::Player->UnlockSkin(14, "test");
    Core::UI->SetState(UIState::Skins);
    for (int swipe = 0; swipe < 3; ++swipe)
        Do("touch 0 down 1100 630\nrun 0.05\ntouch 0 move 700 630\nrun 0.05\ntouch 0 move 100 630\nrun 0.05\ntouch 0 "
           "up 100 630\nrun 1");
    Tap("UISkins/hero15");
    EXPECT_TRUE(CanTap("UISkins/buyNowBtn"));
    Look("heroes_in_app");
    // Hero 15 comes third, after the starting hero and 14, and is chosen at once.
    EXPECT_EQ(CancelThenBuy("UISkins/inAppPurchaseBtn"), (ProfileChange{{"/BalanceSave/ss/2", 15},
                                                                        {"/BalanceSave/cs", 15},
                                                                        {"/BalanceSave/s/p/0", Recorded("hero_15")},
                                                                        {"/BalanceSave/s/s", 1}}));
    Look("heroes_legendary");
    EXPECT_TRUE(CanTap("UISkins/levelUpButton"));
    EXPECT_FALSE(CanTap("UISkins/buyNowBtn") || CanTap("UISkins/inAppPurchaseBtn"));
}

TEST_F(HeroScreens, CardsFromThePortalPayForARankThatOpensASkill) {
    // Level 9 is one below the end of the rank: coins alone reach 10, and 11 takes five cards as
    // well.
    SetLevel(1, 9);
    Core::UI->SetState(UIState::Skins);
    const nlohmann::json before = Profile();
    Tap("UISkins/levelUpButton");
    EXPECT_TRUE(IsShown("UINoMoney"));
    EXPECT_EQ(Profile(), before);
    Tap("UINoMoney/btnClose");

    Balance().SoftMoney = 1000;
    // Enough for exactly three common summons at 10 each.
    Balance().PortalCrystals = 30;
    EXPECT_EQ(ChangeOf("UISkins/levelUpButton"),
              (ProfileChange{{"/BalanceSave/sm", 1000 - 214}, {"/BalanceSave/su/l/0", 10}}));
    EXPECT_FALSE(CanTap("UISkins/levelUpButton"));
    Tap("UISkins/portalBtn");
    const nlohmann::json beforeSummons = Profile();
    for (int summon = 0; summon < 3; ++summon) {
        Tap("UISkinsPortal/commonCallBtn");
        Do("run 0.5");
        Tap("UISkinsPortal/commonCard");
        Look("portal_common", 0.3f);
        Tap("UISkinsPortal/commonClose");
    }
    // The first summons are always the same: a hero and five cards of the starting one.
    EXPECT_EQ(Difference(beforeSummons, Profile()), (ProfileChange{{"/BalanceSave/pc", 0},
                                                                   {"/BalanceSave/su/p", 3},
                                                                   {"/BalanceSave/su/c/0", 5},
                                                                   {"/BalanceSave/ss/1", 2},
                                                                   {"/BalanceSave/cs", 2}}));

    Do("back");
    // The summoned hero 2 has become the chosen one, so hero 1 has to be picked again.
    Tap("UISkins/hero1");
    Look("heroes_rank_up");
    EXPECT_EQ(ChangeOf("UISkins/levelUpButton"),
              (ProfileChange{
                  {"/BalanceSave/sm", 1000 - 214 - 236}, {"/BalanceSave/su/c/0", 0}, {"/BalanceSave/su/l/0", 11}}));
    EXPECT_EQ(Heroes().GetCurrentQuality(1), Quality::q2);
    Tap("UISkins/ability0");
    EXPECT_TRUE(IsShown("UIPerkInfo"));
    Look("perk_info");
}

TEST_F(HeroScreens, TheLastLevelLeavesNothingToBuy) {
    SetLevel(1, SkinsUpgrades::kMaxLevel);
    Core::UI->SetState(UIState::Skins);
    Look("heroes_max");
    EXPECT_TRUE(Reads("MAX"));
    EXPECT_FALSE(CanTap("UISkins/levelUpButton") || CanTap("UISkins/portalBtn"));
    Core::UI->skinInfo->Show(13);
    Look("skin_info");
}

TEST_F(HeroScreens, ASummonThatCouldDealNoCardTakesNothing) {
    // Puts the portal past its first, fixed summons.
    Heroes().portalOpens = 99;
    // The one hero owned can be dealt no card, while the crystals, ads and gems below would pay
    // for each summon, so a refusal cannot be for want of payment.
    Balance().Skins = {77};
    Balance().PortalCrystals = 200;
    Balance().RewardAds = 10;
    Balance().HardMoney = 100;
    Core::UI->SetState(UIState::Portal);
    const nlohmann::json before = Profile();
    for (const char* summon : {"commonCallBtn", "adsCallBtn", "ultraCallBtn"}) {
        Tap(fmt::format("UISkinsPortal/{}", summon));
        EXPECT_EQ(Profile(), before) << summon;
        EXPECT_EQ(Core::UI->state(), UIState::Portal) << summon;
    }
}

TEST_F(HeroScreens, OpenAllTurnsOnlyWhatLiesFaceDown) {
    Heroes().portalOpens = 99;
    Balance().PortalCrystals = 10;
    Balance().RewardAds = 9;
    Core::UI->SetState(UIState::Portal);
    const nlohmann::json before = Profile();
    Tap("UISkinsPortal/adsCallBtn");
    Look("portal");
    EXPECT_TRUE(Reads("9 / 10"));
    EXPECT_EQ(Profile(), before);

    // A card that was left face down does not count for the next summon.
    Tap("UISkinsPortal/commonCallBtn");
    Do("back");
    Core::UI->SetState(UIState::Portal);
    Balance().RewardAds = 10;
    EXPECT_EQ(ButHeroes(ChangeOf("UISkinsPortal/adsCallBtn")), (ProfileChange{{"/BalanceSave/ra", 0}}));
    // The starting hero, one from the common summon and five from the ads.
    EXPECT_EQ(Holdings(), 1 + 1 + 5);
    Do("run 1.2");
    // Cards 0, 1 and 3 are turned and the repeated taps do nothing; 2 and 4 still lie face down,
    // which keeps the close button out of use.
    for (const int card : {0, 1, 1, 1, 0, 3}) Tap(fmt::format("UISkinsPortal/adsCard{}", card));
    EXPECT_FALSE(CanTap("UISkinsPortal/adsClose"));
    Look("portal_five");
    Tap("UISkinsPortal/adsOpenAll");
    // The common card was left face down before; it must not lie that way still.
    EXPECT_FALSE(Core::UI->skinsPortal->node->Find("commonCard")->Find("closedContainer")->IsActive());
    Tap("UISkinsPortal/adsClose");
}

TEST_F(HeroScreens, TheUltraSummonTakesCrystalsOrElseGems) {
    Heroes().portalOpens = 99;
    Balance().PortalCrystals = 100;
    Balance().HardMoney = 60;
    Core::UI->SetState(UIState::Portal);
    // The first round spends the 100 crystals. The second finds none and takes 50 gems, 60 - 50 =
    // 10, which is too few for the third summon below.
    for (const ProfileChange& payment :
         {ProfileChange{{"/BalanceSave/pc", 0}}, ProfileChange{{"/BalanceSave/hm", 10}}}) {
        const int before = Holdings();
        const size_t heroesBefore = Balance().Skins.size();
        EXPECT_EQ(ButHeroes(ChangeOf("UISkinsPortal/ultraCallBtn")), payment);
        EXPECT_EQ(Holdings(), before + 10);
        EXPECT_GT(Balance().Skins.size(), heroesBefore);
        Do("run 2");
        Tap("UISkinsPortal/ultraOpenAll");
        Look("portal_ten", 1);
        Tap("UISkinsPortal/ultraClose");
    }
    const nlohmann::json before = Profile();
    Tap("UISkinsPortal/ultraCallBtn");
    Do("until buttons UINoMoneyHard/hard2Btn 1");
    EXPECT_EQ(Profile(), before);
    Tap("UINoMoneyHard/btnClose");
    // Without crystals the summon takes nothing, but its button stays usable.
    Tap("UISkinsPortal/commonCallBtn");
    EXPECT_EQ(Profile(), before);
    EXPECT_TRUE(CanTap("UISkinsPortal/commonCallBtn"));
}

TEST_F(HeroScreens, AnAdAtThePortalBringsCrystals) {
    Core::UI->SetState(UIState::Portal);
    Tap("UISkinsPortal/adsPortalCrystalsBtn");
    Do("run 6");
    Tap("Ad/close");
    Do("until screens UIRewardPopup 3");
    // SetUp emptied the crystals, so all 10 come from the ad, the price of one common summon.
    EXPECT_EQ(Balance().PortalCrystals, 10);
}

}  // namespace
}  // namespace Zorvane
