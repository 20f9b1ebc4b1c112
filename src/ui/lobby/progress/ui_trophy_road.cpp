/*
 * Lays out the trophy road from the game data and scrolls it. Init stamps each league followed by
 * its worlds, and Show and changes of the player refresh the worlds while the screen is active.
 * OnFrame glides towards targetItem, which other code may set, until it is reached or the player
 * drags. HasNotTakenRewards is static and works from the player's data alone, without the stamped
 * items.
 */
#include "ui/lobby/progress/ui_trophy_road.h"

#include "core/core.h"
#include "data/game_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/fields.h"
#include "engine/system/device.h"
#include "profile/player_data.h"
#include "ui/lobby/progress/trophy_road_league.h"
#include "ui/lobby/progress/trophy_road_world.h"
#include "ui/lobby/stamp.h"

namespace Zorvane {

static const ComponentType<UITrophyRoad> componentType;

static constexpr float kGlideRate = 10;  // of the remaining way, a second

void UITrophyRoad::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("leagueTemplate", leagueTemplate);
    fields.Required("worldTemplate", worldTemplate);
    fields.Required("activateVipBtn", activateVipBtn);
    fields.Required("vipLine", vipLine);
    fields.Required("scroll", scroll);
}

void UITrophyRoad::Init() {
    const std::vector<LeagueData>& leagues = Core::GameData->Worlds.leagues;
    // Counts the arenas before each world and runs on across leagues. If the first two worlds have
    // 5 and 4 arenas, the first three start at 0, 5 and 9.
    int start = 0;
    for (int league = 0; league < std::ssize(leagues); ++league) {
        Stamp(*leagueTemplate, fmt::format("league{}", league))->Init(league);
        for (const WorldData& world : leagues[league].worlds) {
            worldsUIs.push_back(Stamp(*worldTemplate, fmt::format("world{}_{}", league, world.id)));
            worldsUIs.back()->Init(world, start, league);
            start += static_cast<int>(world.arenas.size());
        }
    }
    Core::Player->OnChanged.Subscribe(this, &UITrophyRoad::onPlayerChanged);
}

void UITrophyRoad::Show() {
    UIBase::Show();
    Layout::Rebuild(*scroll->node);
    // Cleared before onShown is called on the worlds, so a target set during those calls would be
    // kept.
    targetItem = nullptr;
    for (TrophyRoadWorld* world : worldsUIs) world->onShown();
    onPlayerChanged();
}

void UITrophyRoad::onPlayerChanged() {
    if (!Active()) return;
    const bool vip = Core::Player->Balance().VipActive;
    activateVipBtn->SetActive(!vip);
    vipLine->alpha = vip ? 1 : 0.5f;
    for (TrophyRoadWorld* world : worldsUIs) world->updateUI();
}

bool UITrophyRoad::HasNotTakenRewards() {
    const PlayerBalance& balance = Core::Player->Balance();
    const std::vector<LeagueData>& leagues = Core::GameData->Worlds.leagues;
    int reached = 0;
    for (int league = 0; league < std::ssize(leagues); ++league) {
        for (const WorldData& world : leagues[league].worlds) {
            for (const ArenaData& arena : world.arenas) {
                // Rewards are numbered along the road from 1, so the first incomplete arena ends
                // the search. With five arenas complete and the last free reward taken being 4,
                // the fifth arena gives true.
                if (!Core::Player->IsArenaComplete(arena.id, league)) return false;
                ++reached;
                if (balance.TrophyRoadLastFreeRewardTaken < reached) return true;
                if (balance.VipActive && balance.TrophyRoadLastVipRewardTaken < reached) return true;
            }
        }
    }
    return false;
}

Rect UITrophyRoad::GetScreenCoordinates(const RectTransform& uiElement) { return uiElement.ScreenRect(); }

void UITrophyRoad::OnFrame(float dt) {
    if (scroll->IsDragged()) targetItem = nullptr;
    if (!targetItem) return;
    const float pixelsToGo = GetScreenCoordinates(*targetItem).Center().x - Device.screenSize.x / 2;
    const float roadPixels = GetScreenCoordinates(*scroll->content).Size().x;
    // Each frame covers a share of the remaining way, capped at all of it so that a slow frame
    // can't overshoot. With 300 pixels to go on a road of 6000 and a frame of 0.02 seconds, the
    // position moves by 0.05 * 0.2 = 0.01.
    const float position = scroll->NormalizedPosition().x + pixelsToGo / roadPixels * std::min(kGlideRate * dt, 1.0f);
    scroll->SetHorizontalPosition(std::clamp(position, 0.0f, 1.0f));
    // An item near either end may never reach the middle, so running past the end of the scroll
    // range also stops the glide.
    if (position > 1 || position < 0 || std::abs(pixelsToGo) < 1) targetItem = nullptr;
}

}  // namespace Zorvane
