/*
 * Takes rewards in a launched lobby and checks what reaches the stored profile, the popup, the log
 * and the random draws. The fixture compares the whole profile before and after a reward, so a
 * stray grant fails a test just as a lacking one does. What a test has granted stays in its
 * profile, so expected values build on earlier steps. Random outcomes are drawn many times and
 * judged by their set or their share.
 */
#include <set>

#include "data/lookup.h"
#include "engine/system/device_settings.h"
#include "support/lobby_test.h"

namespace Zorvane {
namespace {

using enum RewardType;
using nlohmann::json;

class Rewards : public LobbyTest {
protected:
    // The places in the stored profile that taking the reward changes, apart from the version.
    json ChangesBy(const Reward& reward) {
        // The diff lists JSON Patch operations. Cutting each path at its second slash drops the
        // profile's section, so /BalanceSave/k1 becomes /k1; an appended array element has a path
        // ending in "-". The value kept is the new one, not the increase.
        const json before = Do("state")["profile"];
        reward.Take(false);
        json changes = json::object();
        for (const json& change : json::diff(before, Do("state")["profile"])) {
            const std::string path = change["path"];
            if (path != "/Version" && path != "/BalanceSave/v")
                changes[path.substr(path.find('/', 1))] = change["value"];
        }
        return changes;
    }
};

TEST_F(Rewards, EachKindGrantsItsOwnAndNothingElse) {
    Balance().Level = 3;
    DeviceSettings::SetInt(Reward::kPurchasedSkinSetting, 15);
    Settings().Offers.all = {{.id = 4, .rewards = {{Key1, 1}, {Key2, 1}}}};
    // The cases share one profile, so their order matters. At level 3 the 50 becomes 100, which
    // makes soft money 5 + 100 = 105, and the offer lifts the 2 and 3 keys already held to 3 and
    // 4.
    const std::pair<Reward, const char*> cases[] = {
        {{MoneySoft, 5}, R"({"/sm": 5})"},
        {{MoneySoftByLevel, 50}, R"({"/sm": 105})"},
        {{MoneyHard, 6}, R"({"/hm": 6})"},
        {{Key1, 2}, R"({"/k1": 2})"},
        {{Key2, 3}, R"({"/k2": 3})"},
        {{PortalCrystals, 9}, R"({"/pc": 9})"},
        {{Offer, 0, 4}, R"({"/k1": 3, "/k2": 4})"},
        {{SkinUnlock, 0, 4}, R"({"/ss/-": 4, "/cs": 4})"},
        {{RandomHero, 0, 5, true}, R"({"/ss/-": 5, "/cs": 5})"},
        {{UnlockSkinInApp}, R"({"/ss/-": 15, "/cs": 15})"},
        // The hero shop has never been opened, so the hero has no entry yet.
        {{HeroCard, 3, 6}, R"({"/ss/-": 6, "/su/i/-": 6, "/su/l/-": 21, "/su/c/-": 3})"},
        {{WeaponUnlock, 0, 8}, R"({"/n": 3, "/d/-": [3, 8, 0, 0]})"},
        {{RandomWeapon, 0, 2, true}, R"({"/n": 4, "/d/-": [4, 2, 0, 0]})"},
        {{EquipItem, 1, 7}, R"({"/n": 5, "/d/-": [5, 7, 1, 0]})"},
        {{Vip}, R"({"/z": 1})"},
        {{NoAds}, R"({"/na": 1})"},
        {{Offer, 0, 99}, "{}"},
        {{Energy, 5}, "{}"},
        {{HeroUpgradeOffer}, "{}"},
    };
    for (const auto& [reward, changes] : cases)
        EXPECT_EQ(ChangesBy(reward), json::parse(changes)) << EnumName(reward.type);
}

TEST_F(Rewards, ThePopUpShowsWhenAskedForAndAlwaysForNoAds) {
    // Neither of these two calls opens the popup, so the one seen at the end can only come from
    // NoAds.
    Reward{MoneySoft, 1}.Take(false, "test", true);
    Reward{Vip}.Take(true);
    EXPECT_FALSE(IsShown("UIRewardPopup"));
    Reward{NoAds}.Take(false);
    EXPECT_TRUE(IsShown("UIRewardPopup"));
}

TEST_F(Rewards, WhatTheCatalogueLacksIsNotGranted) {
    EXPECT_EQ(ChangesBy({EquipItem, 1, 99}), json::object());
    EXPECT_EQ(ChangesBy({UnlockSkinInApp}), json::object());
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(Rewards, RandomHeroesAreCheapAndNewUntilNoneIsLeft) {
    for (int i = 0; i < 10; ++i) Reward{RandomHero}.Take(false);
    // Six skins after ten takes, none of them twice, means that at least four takes added no skin.
    EXPECT_THAT(Balance().Skins, testing::UnorderedElementsAre(1, 2, 10, 3, 4, 5));
    Reward reward{RandomHero};
    reward.InitRandomReward();
    EXPECT_EQ(reward, (Reward{RandomHero, 0, kStartingSkinId, false}));
}

TEST_F(Rewards, AmountsFollowTheLevelOrTheirRange) {
    for (const auto& [level, amount] : {std::pair{0, 50}, {1, 50}, {2, 100}, {18, 500}, {40, 500}}) {
        Balance().Level = level;
        EXPECT_EQ((Reward{MoneySoftByLevel, 50}.FinalNumber()), amount);
    }
    std::set<int> amounts;
    // The range runs from 100 in steps of 50 and leaves out its upper end, so 200 must not turn
    // up.
    for (int i = 0; i < 200; ++i) amounts.insert(CaseReward{{}, 1, 100, 200, 50}.InitializeReward().number);
    EXPECT_THAT(amounts, testing::ElementsAre(100, 150));
}

TEST_F(Rewards, ThePortalStartsWithFixedRewardsAndCanGiveEveryHeroOnce) {
    for (const Reward& first : Catalogue().FirstSkinPortalRewards) EXPECT_EQ(Catalogue().GetPortalReward(true), first);

    int heroes = 0;
    // These rewards are drawn but not taken. For 2000 even chances the standard deviation is about
    // 22, so a margin of 80 rarely fails by luck.
    for (int i = 0; i < 2000; ++i) {
        const Reward reward = Catalogue().GetPortalReward(false).value();
        heroes += reward.type == SkinUnlock;
        EXPECT_EQ(reward.type == HeroCard, reward.valueInt == kStartingSkinId);
    }
    EXPECT_NEAR(heroes, 1000, 80);

    for (int i = 0; i < 14; ++i) Catalogue().GetPortalReward(true)->Take(false);
    EXPECT_TRUE(Player().HasAllSkins());
    EXPECT_EQ(Catalogue().GetPortalReward(true)->type, HeroCard);
}

}  // namespace
}  // namespace Zorvane
