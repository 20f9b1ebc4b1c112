/*
 * Shows the world cards, scrolls to the furthest open one and marks the player's place on the line
 * of leagues. Show refreshes in turn the cards, the scroll position, the leagues and the parts
 * that follow the player's data. While the screen is active, onPlayerChanged, subscribed in Init,
 * keeps the cards and the trophy mark up to date. lastOpenWorld serves both the scroll and
 * StartTheLatestAvailableWorld.
 */
#include "ui/lobby/progress/ui_game_worlds.h"

#include "core/core.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/progress/ui_trophy_road.h"
#include "ui/lobby/progress/world_list_item_ui.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<UIGameWorlds> componentType;

static constexpr float kCurrentLeagueScale = 1.2f;

void LeaguePoint::Describe(Fields& fields) {
    fields.Required("parent", parent);
    fields.Required("completeObject", completeObject);
    fields.Required("lockObject", lockObject);
    fields.Required("current", current);
}

void UIGameWorlds::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("items", items);
    fields.Required("scroll", scroll);
    fields.Required("leagueField", leagueField);
    fields.Required("leagues", leagues);
    fields.Required("btnTrophy", btnTrophy);
    fields.Required("trophyAttention", trophyAttention);
}

void UIGameWorlds::Init() {
    Core::Player->OnChanged.Subscribe(this, &UIGameWorlds::onPlayerChanged);
    btnTrophy->onClick.Subscribe(this, [] { Core::UI->SetState(UIState::TrophyRoad); });
    trophyAttention->SetActive(false);
}

void UIGameWorlds::Show() {
    UIBase::Show();
    for (WorldListItemUI* card : items) card->updateUI();
    if (const int last = lastOpenWorld(); last >= 0) scrollTo(last);
    showLeague();
    onPlayerChanged();
}

// With half a view to spare at either end, each card comes to rest in the middle, on any display.
void UIGameWorlds::scrollTo(int card) {
    const auto widthOf = [](const Component* part) { return part->node->Get<RectTransform>()->Size().x; };
    // A view 1000 wide with cards 300 wide leaves 350 at each end.
    const float spare = (widthOf(scroll) - widthOf(items[card])) / 2;
    scroll->content->node->Get<Layout>()->padding = {spare, 0, spare, 0};
    // The new padding changes the content's size, so the layout is rebuilt before the position is
    // set.
    Layout::Rebuild(*scroll->node);
    scroll->SetHorizontalPosition(static_cast<float>(card) / (items.size() - 1));
}

void UIGameWorlds::showLeague() {
    const int league = Core::Player->Balance().currentLeague;
    for (int i = 0; i < std::ssize(leagues); ++i) {
        // With league 2, points 0 and 1 are complete, 2 is current and drawn larger, and those
        // from 3 up are locked.
        leagues[i].completeObject->SetActive(i < league);
        leagues[i].lockObject->SetActive(i > league);
        leagues[i].current->SetActive(i == league);
        leagues[i].parent->SetLocalScale(i == league ? kCurrentLeagueScale : 1);
    }
    leagueField->SetText(GameSettings::GetLeagueLocalization(league));
}

void UIGameWorlds::onPlayerChanged() {
    // An inactive screen skips the work; Show calls this itself to catch up.
    if (!Active()) return;
    for (WorldListItemUI* card : items) card->onPlayerChanged();
    trophyAttention->SetActive(UITrophyRoad::HasNotTakenRewards());
}

// Searches from the end, so it finds the highest open card even if a lower one is locked.
int UIGameWorlds::lastOpenWorld() const {
    int index = static_cast<int>(items.size()) - 1;
    while (index >= 0 && items[index]->IsLocked()) --index;
    return index;
}

void UIGameWorlds::StartTheLatestAvailableWorld() {
    // With all cards locked the index is -1 and nothing starts.
    if (const int last = lastOpenWorld(); last >= 0) items[last]->StartGame();
}

}  // namespace Zorvane
