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

namespace Zorvane {

static const ComponentType<TrophyRoadWorld> componentType;

static constexpr float kArenaWidth = 160;

void TrophyRoadWorld::Describe(Fields& fields) {
    fields.Required("worldName", worldName);
    fields.Required("worldIcon", worldIcon);
    fields.Required("firstArenaRomb", firstArenaRomb);
    fields.Required("vipGroup", vipGroup);
    fields.Required("arenas", arenas);
    fields.Required("progress", progress);
    fields.Required("rewards", rewards);
    fields.Required("vipRewards", vipRewards);
}

void TrophyRoadWorld::Init(const WorldData& world, int rewardStartIndex, int league) {
    data = &world;
    leagueIndex = league;
    node->Get<LayoutElement>()->preferredWidth = world.arenas.size() * kArenaWidth;
    worldIcon->sprite = Core::GameSettings->Icons.GetWorldIcon(world.id);
    firstArenaRomb->SetActive(world.id > 1);
    for (int i = 0; i < std::ssize(arenas); ++i) {
        const bool exists = i < std::ssize(world.arenas);
        for (Node* part : {arenas[i], progress[i], rewards[i]->node, vipRewards[i]->node}) part->SetActive(exists);
        if (!exists) continue;
        const TrophyRoadSlot::Place place{rewardStartIndex + i, world.arenas[i].id, league};
        rewards[i]->Init(TrophyRoadSlot::Lane::Free, place);
        vipRewards[i]->Init(TrophyRoadSlot::Lane::Vip, place);
    }
    showName();
    Core::Localization->OnLanguageChanged.Subscribe(this, &TrophyRoadWorld::showName);
}

void TrophyRoadWorld::showName() { worldName->SetText(Translate(WorldsData::GetWorlNameKey(data->id))); }

RectTransform* TrophyRoadWorld::updateUI() {
    vipGroup->alpha = Core::Player->Balance().VipActive ? 1 : 0.7f;
    Node* next = nullptr;
    for (size_t i = 0; i < std::min(arenas.size(), data->arenas.size()); ++i) {
        const bool done = Core::Player->IsArenaComplete(data->arenas[i].id, leagueIndex);
        progress[i]->SetActive(done);
        rewards[i]->updateUI();
        vipRewards[i]->updateUI();
        if (!next && (!done || rewards[i]->CanClaim() || vipRewards[i]->CanClaim())) next = arenas[i];
    }
    return next ? next->Get<RectTransform>() : nullptr;
}

}  // namespace Zorvane
