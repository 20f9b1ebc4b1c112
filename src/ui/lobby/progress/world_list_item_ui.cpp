/*
 * Runs one world's entry in a scrolling strip: its state, its energy price and the start of a game
 * in it. The state is worked out from worldId and the player's data whenever it is needed, through
 * IsLocked and IsComplete. A tap passes the checks in onTap, pays energy if that is enabled, and
 * goes on to StartGame, which hands the world's first arena to GameCore and asks the lobby to
 * start. OnLateFrame shrinks the entry as it moves away from the middle.
 */
#include "ui/lobby/progress/world_list_item_ui.h"

#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/game_data.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "match/game_core.h"
#include "profile/energy_manager.h"
#include "profile/player_data.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<WorldListItemUI> componentType;

constexpr int kLastLeague = 2;
constexpr Color kLockedTint{0.4f, 0.4f, 0.4f, 1};
constexpr Color kTooDearTint{1, 0.2f, 0.2f, 1};
// The name moves up to make room when the energy price is shown.
constexpr Vec2 kNamePosition{0, 27}, kNamePositionOverPrice{0, 194};
constexpr float kVanishingDistance = 3000;  // from the middle of the strip

const EnergyData& EnergyRules() { return Core::GameSettings->Energy; }

}  // namespace

void WorldListItemUI::Describe(Fields& fields) {
    fields.Required("worldId", worldId);
    fields.Required("icon", icon);
    fields.Required("leagueImage", leagueImage);
    fields.Required("worldName", worldName);
    fields.Required("arenasNumber", arenasNumber);
    fields.Required("arenasNumberField", arenasNumberField);
    fields.Required("lockedObject", lockedObject);
    fields.Required("lockText", lockText);
    fields.Required("complete", complete);
    fields.Required("energyPriceContainer", energyPriceContainer);
    fields.Required("energyPriceNumberField", energyPriceNumberField);
}

void WorldListItemUI::OnCreate() { node->Get<Button>()->onClick.Subscribe(this, &WorldListItemUI::onTap); }

// The result of the lookup is dereferenced unchecked, so worldId must name a world in the game
// data.
const WorldData& WorldListItemUI::world() const { return *Core::GameData->Worlds.GetWorld(worldId); }

bool WorldListItemUI::IsLocked() const { return !Core::Player->IsArenaUnlocked(world().arenas.front().id); }

// In the last league no world counts as complete, so finished worlds stay playable there.
bool WorldListItemUI::IsComplete() const {
    return Core::Player->Balance().currentLeague != kLastLeague &&
           Core::Player->CompleteArenasNumber(worldId) == std::ssize(world().arenas);
}

void WorldListItemUI::onTap() {
    if (IsLocked() || IsComplete() || Core::UI->lobby->IsStartPending()) return;
    // Energy is spent only after the other checks, so a tap on a locked world or during a pending
    // start costs nothing. With energy disabled, SpendEnergy isn't called at all.
    if (EnergyRules().EnableEnergy && !Core::EnergyManager->SpendEnergy()) return;
    StartGame();
}

void WorldListItemUI::StartGame() {
    if (Core::UI->lobby->IsStartPending()) return;
    // The arena and the mode are set before the lobby is told to start. Lock, completion and
    // energy are checked in onTap, not here.
    GameCore::CurrentArenaData = &world().arenas.front();
    GameCore::TargetGameMode = GameMode::Arena;
    Core::UI->lobby->StartTheGame(false, false);
}

void WorldListItemUI::updateUI() {
    const bool locked = IsLocked();
    const bool playable = !locked && !IsComplete();
    const bool costsEnergy = playable && EnergyRules().EnableEnergy;

    leagueImage->sprite = Core::GameSettings->Icons.leaguesBg.at(Core::Player->Balance().currentLeague);
    icon->color = locked ? kLockedTint : Color();
    arenasNumberField->SetText(
        fmt::format("{} / {}", Core::Player->CompleteArenasNumber(worldId), world().arenas.size()));
    arenasNumber->SetActive(playable);
    complete->SetActive(IsComplete());
    lockedObject->SetActive(locked);
    lockText->node->SetActive(locked);
    // Names the world before this one as the one to finish: a locked world 3 shows the name of
    // world 2.
    if (locked) lockText->SetText(Translate("unlock_world_text", Translate(WorldsData::GetWorlNameKey(worldId - 1))));
    energyPriceNumberField->SetText(Utils::NumberWithSpacec(EnergyRules().energyPerGame));
    energyPriceContainer->SetActive(costsEnergy);
    worldName->anchoredPosition = costsEnergy ? kNamePositionOverPrice : kNamePosition;
}

void WorldListItemUI::onPlayerChanged() {
    // Having exactly the price is enough: at a price of 5, an energy of 4 tints the number and 5
    // does not.
    const bool tooDear = Core::Player->Balance().Energy() < EnergyRules().energyPerGame;
    energyPriceNumberField->color = tooDear ? kTooDearTint : Color();
}

void WorldListItemUI::OnLateFrame(float) {
    const RectTransform& view = *node->GetInParents<ScrollView>()->node->Get<RectTransform>();
    // Screen positions are in pixels, so this turns them into the view's own units and the
    // shrinking looks the same at any resolution.
    const float unitsPerPixel = view.Size().x / view.ScreenRect().Size().x;
    const float offset = (node->Get<RectTransform>()->ScreenPosition().x - view.ScreenPosition().x) * unitsPerPixel;
    // An offset of 600 gives a scale of 0.8. The lower limit of 0.5 is reached at 1500, half the
    // vanishing distance, and holds from there on.
    node->SetLocalScale(std::clamp(1 - std::abs(offset) / kVanishingDistance, 0.5f, 1.0f));
}

}  // namespace Zorvane
