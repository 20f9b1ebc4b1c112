/*
 * Fills the score table from the ranked match records. Once the timer passes a second, OnFrame
 * walks the ranking, writes a row for each place that has one, and turns to the separate player
 * row when the player's own place lies below them. That row is hidden through its group's alpha,
 * so its node stays active.
 */
#include "ui/match/in_game_leaderboard.h"

#include "core/utils.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "ui/match/match_ranking.h"

namespace Zorvane {

static const ComponentType<InGameLeaderboardItem> itemType;
static const ComponentType<InGameLeaderboard> boardType;

void InGameLeaderboardItem::Describe(Fields& fields) {
    fields.Required("playerNameField", playerNameField);
    fields.Required("placeField", placeField);
    fields.Required("scoreField", scoreField);
    fields.Required("flagImage", flagImage);
    fields.Required("isMeMarker", isMeMarker);
    fields.Required("group", group);
}

// A score of 0 leaves its field blank. The country code is ignored, and the flag is switched off.
void InGameLeaderboardItem::SetInfo(std::string_view playername, int place, int score, std::string_view, bool isMe) {
    playerNameField->SetText(Text::Escape(playername));
    placeField->SetText(Format("#{0}", place));
    scoreField->SetText(score == 0 ? "" : Utils::NumberWithSpacec(score));
    flagImage->SetEnabled(false);
    isMeMarker->SetActive(isMe);
}

void InGameLeaderboardItem::Show() { group->alpha = 1; }
void InGameLeaderboardItem::Hide() { group->alpha = 0; }

void InGameLeaderboard::Describe(Fields& fields) {
    fields.Required("items", items);
    fields.Required("playerItem", playerItem);
}

void InGameLeaderboard::OnFrame(float dt) {
    // OnEnable sets the timer to 999, so the first frame after it refreshes at once.
    if ((updateTimer += dt) <= 1) return;
    updateTimer = 0;
    for (int place = 1; const CharacterStats* stats : RankedBy(&CharacterStats::Score)) {
        // With five rows, a player in eighth place is written to `playerItem`, which is shown; in
        // third place they take `items[2]`, and `playerItem` is hidden.
        const bool hasRow = place <= std::ssize(items);
        if (hasRow || stats->IsMine)
            (hasRow ? items[place - 1] : playerItem)
                ->SetInfo(stats->PlayerName, place, stats->Score(), "", stats->IsMine);
        if (stats->IsMine) {
            playerPlace = place;
            hasRow ? playerItem->Hide() : playerItem->Show();
        }
        ++place;
    }
}

}  // namespace Zorvane
