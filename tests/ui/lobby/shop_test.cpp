/*
 * Checks where the shop opens, how its hero offer counts down and what happens when worlds cost
 * energy. The tests enter through the lobby's buttons or set the state directly, then read the
 * scroll position, the timer text or the pending start.
 */
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "support/lobby_journey.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/lobby/shop/ui_bank.h"

namespace Zorvane {
namespace {

using Shop = LobbyJourney;

TEST_F(Shop, OpensWhereItsButtonPoints) {
    // The number is the scroll position, from 0 at the start of the shop to 1 at its end.
    const std::pair<const char*, float> ways[] = {
        {"UIMoneyButtons/btnBankHard", 0.7f}, {"UIMoneyButtons/btnBankSoft", 1}, {"UILobby/btnShop", 0}};
    for (const auto& [button, position] : ways) {
        Tap(button);
        Do("run 0.3");
        EXPECT_NEAR(Core::UI->bank->node->GetInChildren<ScrollView>()->NormalizedPosition().x, position, 0.01f);
        GoBack();
    }
}

TEST_F(Shop, TheHeroTileCountsDownFromItsFirstFrame) {
    Player().Stats().GamesPlayed = 3;
    Core::UI->SetState(UIState::Bank);
    const auto* timer = Core::UI->bank->node->Find("heroOffer")->Find("timerField")->Get<Text>();
    EXPECT_EQ(timer->GetText(), "4h 00m 00s");
    // An hour and about 1.5 seconds leave some 2h 59m 58s; the last digit is left open, so the
    // exact frame does not matter.
    Do("clock 3600\nrun 1.5");
    EXPECT_THAT(timer->GetText(), testing::StartsWith("2h 59m 5"));
}

// The profile has no place for energy, so with it switched on there is never any.
TEST_F(Shop, WithEnergySwitchedOnAWorldIsTooDearAndTheBarLeadsToAnAd) {
    Settings().Energy.EnableEnergy = true;
    Tap("UILobby/btnPlay");
    Tap("UIGameWorlds/world1");
    Do("run 1.5");
    Shot("energy_worlds");
    EXPECT_FALSE(Core::UI->lobby->IsStartPending());

    Tap("UIMoneyButtons/btnEnergy");
    Tap("UIBank/freeEnergyBtn");
    WatchAd();
    AcceptReward();
    GoBack();
    Do("run 0.5");
    Shot("energy_lobby");
}

}  // namespace
}  // namespace Zorvane
