/*
 * Sets up a league's gate in Init, which picks its background, and at each enabling refreshes the
 * won mark and the name from the player's balance and the current language.
 */
#include "ui/lobby/progress/trophy_road_league.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"

namespace Zorvane {

static const ComponentType<TrophyRoadLeague> componentType;

void TrophyRoadLeague::Describe(Fields& fields) {
    fields.Required("nameField", nameField);
    fields.Required("bgs", bgs);
    fields.Required("progressComplete", progressComplete);
}

void TrophyRoadLeague::Init(int league) {
    leagueId = league;
    for (int i = 0; i < std::ssize(bgs); ++i) bgs[i]->SetActive(i == league);
}

void TrophyRoadLeague::OnEnable() {
    const PlayerBalance& balance = Core::Player->Balance();
    // A null in the list, or an arena of a newer version, names no arena won.
    const bool anyWon = std::ranges::any_of(balance.completeAranas,
                                            [](int arenaId) { return Core::GameData->Worlds.GetArena(arenaId); });
    // A player in a later league has passed this gate; in the same league it takes a won arena.
    // With currentLeague 2, gate 1 is marked, gate 3 is not, and gate 2 depends on anyWon.
    progressComplete->SetActive(balance.currentLeague > leagueId || (balance.currentLeague == leagueId && anyWon));
    const auto showName = [this] { nameField->SetText(GameSettings::GetLeagueLocalization(leagueId)); };
    // OnEnable can run many times; dropping the old handler first keeps just one.
    Core::Localization->OnLanguageChanged.Unsubscribe(this);
    Core::Localization->OnLanguageChanged.Subscribe(this, showName);
    showName();
}

}  // namespace Zorvane
