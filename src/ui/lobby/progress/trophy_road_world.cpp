/*
 * Lays out one world's arenas with both reward lanes and, on refresh, marks those that are won.
 * Init binds the world and gives each slot its place, and must run before updateUI, which reads
 * `data`. updateUI redraws the slots and may set the road's shared `targetItem`. Both it and
 * showName ask for layout passes, which OnLateFrame works off by fitting the lines beside the
 * title.
 */
#include "ui/lobby/progress/trophy_road_world.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/game_settings.h"
#include "data/worlds_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/progress/trophy_road_slot.h"
#include "ui/lobby/progress/ui_trophy_road.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<TrophyRoadWorld> componentType;

static constexpr float kArenaWidth = 160;
static constexpr float kTitleGap = 10, kTitleLineInset = 30;
static constexpr int kLayoutPasses = 2;

void TrophyRoadWorld::Describe(Fields& fields) {
    fields.Required("layoutel", layoutel);
    fields.Required("worldName", worldName);
    fields.Required("worldIcon", worldIcon);
    fields.Required("firstArenaRomb", firstArenaRomb);
    fields.Required("vipGroup", vipGroup);
    fields.Required("arenas", arenas);
    fields.Required("progress", progress);
    fields.Required("lines", lines);
    fields.Required("worldLines", worldLines);
    fields.Required("rewardsButtons", rewardsButtons);
    fields.Required("vipRewardsButtons", vipRewardsButtons);
}

void TrophyRoadWorld::Init(const WorldData& world, int rewardStartIndex, int league) {
    data = &world;
    leagueIndex = league;
    layoutel->preferredWidth = world.arenas.size() * kArenaWidth;
    worldIcon->sprite = Core::GameSettings->Icons.GetWorldIcon(world.id);
    firstArenaRomb->SetActive(world.id > 1);
    for (int i = 0; i < std::ssize(arenas); ++i) {
        const bool exists = i < std::ssize(world.arenas);
        for (Node* part : {arenas[i], progress[i], rewardsButtons[i]->node, vipRewardsButtons[i]->node})
            part->SetActive(exists);
        if (!exists) continue;
        // Slots are numbered along the whole road: with rewardStartIndex 7, the third arena here
        // has roadIndex 9.
        const TrophyRoadSlot::Place place{rewardStartIndex + i, world.arenas[i].id, league};
        rewardsButtons[i]->Init(TrophyRoadSlot::Lane::Free, place);
        vipRewardsButtons[i]->Init(TrophyRoadSlot::Lane::Vip, place);
    }
    // One line fewer than arenas, so 5 arenas show 4; the floor of 1 keeps a line even for a
    // single arena.
    const auto links = std::max<int64_t>(1, std::ssize(world.arenas) - 1);
    for (int i = 0; i < std::ssize(lines); ++i) lines[i]->SetActive(i < links);
    showName();
    Core::Localization->OnLanguageChanged.Subscribe(this, &TrophyRoadWorld::showName);
}

void TrophyRoadWorld::showName() {
    worldName->SetText(Translate(WorldsData::GetWorlNameKey(data->id)));
    // A new text changes the title's width, so the lines must be fitted again.
    needUpdate = kLayoutPasses;
}

void TrophyRoadWorld::updateUI() {
    vipGroup->alpha = Core::Player->Balance().VipActive ? 1 : 0.7f;
    RectTransform*& target = Core::UI->trophyRoad->targetItem;
    for (size_t i = 0; i < std::min(arenas.size(), data->arenas.size()); ++i) {
        const bool done = Core::Player->IsArenaComplete(data->arenas[i].id, leagueIndex);
        progress[i]->SetActive(done);
        rewardsButtons[i]->updateUI();
        vipRewardsButtons[i]->updateUI();
        // A won arena still counts while a reward in either lane can be claimed. Arenas are walked
        // in order and a target already set is kept, so the first match wins, across worlds too.
        const bool isNext = !done || rewardsButtons[i]->CanClaim() || vipRewardsButtons[i]->CanClaim();
        if (isNext && !target) target = arenas[i]->Get<RectTransform>();
    }
    needUpdate = kLayoutPasses;
}

void TrophyRoadWorld::OnLateFrame(float) {
    if (needUpdate == 0) return;
    --needUpdate;
    fitTitleLines();
}

void TrophyRoadWorld::fitTitleLines() {
    const auto widthOf = [](const Node* part) { return part->Get<RectTransform>()->Size().x; };
    // Half the room left beside the title, less the inset: 800 wide with a 300 wide title block
    // gives 250 - 30 = 220. A title too wide gives 0, not a negative length.
    const float width = std::max(0.0f, (widthOf(node) - widthOf(worldName->node->Parent())) / 2 - kTitleLineInset);
    for (RectTransform* line : worldLines) {
        line->sizeDelta.x = width;
        line->anchoredPosition.x = line == worldLines.front() ? -kTitleGap : kTitleGap;
    }
}

}  // namespace Zorvane
