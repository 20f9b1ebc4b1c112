/*
 * Proves that a hero gained as a reward fights with the same health before and after the heroes
 * screen writes the first entry for it. The fixture reads the health from a real arena, and the
 * test takes that reading once on each side of opening the screen, comparing the upgrade price as
 * well. The order matters: had the screen been opened earlier, the entry would exist already and
 * both readings would come from it.
 */
#include <algorithm>

#include "core/utils.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "data/reward.h"
#include "engine/canvas/canvas.h"
#include "match/perks_progress.h"
#include "profile/player_data.h"
#include "support/match_test.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

class HeroLevelTest : public MatchTest {
protected:
    static SkinsUpgrades& Heroes() { return Core::Player->Skins(); }
    static bool HasEntry(int hero) { return FindBy(Heroes().entries, &SkinsUpgrades::Entry::id, hero) != nullptr; }

    // Ends in the lobby again, so that a test can go on to a lobby screen or start the arena a
    // second time.
    int64_t HealthInTheFirstArena() {
        StartArena(1, 0);
        const int64_t health = Me().perksProgress->maxHealth;
        LaunchToLobby();
        return health;
    }
};

// The heroes screen is the first to make a record of a hero's level; until then the hero is already at that level.
TEST_F(HeroLevelTest, AHeroDealtByThePortalFightsAtTheLevelThatTheHeroesScreenThenShows) {
    LaunchToLobby();
    const auto legendary = std::ranges::find_if(Core::GameData->Skins, [](const SkinData& hero) {
        return hero.quality == Quality::q5 && hero.availableForPurchase && hero.inAppProduct.empty();
    });
    ASSERT_NE(legendary, Core::GameData->Skins.end());
    const int hero = legendary->id;
    Reward{.type = RewardType::SkinUnlock, .valueInt = hero}.Take(false);
    ASSERT_EQ(Core::Player->CurrentSkin(), hero);
    ASSERT_FALSE(HasEntry(hero));

    const int64_t straightFromTheLobby = HealthInTheFirstArena();
    // The text "41" looked for on the screen below is this same level: 4 * 10 + 1.
    EXPECT_EQ(Heroes().GetSkinLevel(hero), 4 * SkinsUpgrades::kLevelsPerQuality + 1);
    const int price = Heroes().GetUpgradePrice(hero).value_or(Price{}).priceValue;
    const int64_t health = Core::GameData->GetSkin(hero).GetStats(false).health;

    Core::UI->SetState(UIState::Skins);
    Do("run 0.5");
    ASSERT_TRUE(HasEntry(hero));
    EXPECT_THAT(Canvases::VisibleTexts(), testing::IsSupersetOf({Utils::NumberWithSpacec(health), std::string("41")}));
    EXPECT_EQ(Heroes().GetUpgradePrice(hero).value_or(Price{}).priceValue, price);
    EXPECT_EQ(HealthInTheFirstArena(), straightFromTheLobby);
}

}  // namespace
}  // namespace Zorvane
