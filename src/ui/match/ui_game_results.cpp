/*
 * Fills the results table from the match's ranking when the screen is shown, then leads on to the
 * rewards. Rows are placed in the scene beforehand and reused; Show switches them on or off and
 * hands each visible one its fighter's figures.
 */
#include "ui/match/ui_game_results.h"

#include "core/core.h"
#include "core/strings_cache.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "ui/match/match_ranking.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<GameResultPlayerItem> itemType;
static const ComponentType<UIGameResults> screenType;

void GameResultPlayerItem::Describe(Fields& fields) {
    fields.Required("playerNameField", playerNameField);
    fields.Required("playerKillsField", playerKillsField);
    fields.Required("playerDeathsField", playerDeathsField);
    fields.Required("playerIconField", playerIconField);
    fields.Required("mineBackground", mineBackground);
}

void GameResultPlayerItem::SetPlayerData(std::string_view playerName, int kills, int deaths, Sprite icon, bool isMine) {
    // The name is free text, unlike the numbers beside it, so it is escaped before the text field
    // gets it.
    playerNameField->SetText(Text::Escape(playerName));
    playerKillsField->SetText(StringsCache::GetNumber(kills));
    playerDeathsField->SetText(StringsCache::GetNumber(deaths));
    playerIconField->sprite = icon;
    mineBackground->SetEnabled(isMine);
}

void UIGameResults::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnNext", btnNext);
    fields.Required("playerItems", playerItems);
}

// No state hides this screen, so its button does.
void UIGameResults::Init() {
    btnNext->onClick.Subscribe(this, [this] {
        // Hidden by hand before the state changes, or the table would remain over the rewards.
        Hide();
        Core::UI->SetState(UIState::GameRewards);
    });
}

void UIGameResults::Show() {
    UIBase::Show();
    const auto ranking = RankedBy(&CharacterStats::Kills);
    for (size_t row = 0; row < playerItems.size(); ++row) {
        // Three fighters and five rows leave rows 3 and 4 off; with eight fighters, the last three
        // in the ranking are not listed. The row is switched off before the loop skips it, so no
        // fighter from an earlier match lingers.
        playerItems[row]->SetActive(row < ranking.size());
        if (row >= ranking.size()) continue;
        const CharacterStats& stats = *ranking[row];
        playerItems[row]->SetPlayerData(stats.PlayerName, stats.Kills, stats.Deaths,
                                        Core::GameData->GetIconBySkin(stats.SkinId), stats.IsMine);
    }
}

}  // namespace Zorvane
