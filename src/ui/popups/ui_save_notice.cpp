#include "ui/popups/ui_save_notice.h"

#include "core/core.h"
#include "core/global_events.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"
#include "engine/system/files.h"
#include "match/game_core.h"
#include "profile/player_data.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UISaveNotice> componentType;

enum class Reason { full, denied, other };

Reason ReasonOf(std::error_code error) {
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT) return Reason::full;
    // A folder that another game has taken is this one's to write no more, however long it keeps trying.
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system || error == FileError::taken_over)
        return Reason::denied;
    return Reason::other;
}

}  // namespace

void UISaveNotice::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("panel", panel);
    fields.Required("full", full);
    fields.Required("denied", denied);
    fields.Required("other", other);
}

void UISaveNotice::Init() {
    GlobalEvents::onUpdateDelta.Subscribe(this, [this](float) { refresh(); });
}

void UISaveNotice::refresh() {
    const PlayerData& player = *Core::Player;
    // A match saves nothing until its end, and the camera keeps the player's hero where the notice would stand.
    const bool failing = player.SavesFailedInARow() >= kFailuresShown && !GameCore::IsHere();
    SetActive(failing);
    if (!failing) return;
    const Reason reason = ReasonOf(player.LastSaveFailure());
    place(Core::UI && Core::UI->state() == UIState::GameRewards);
    full->SetActive(reason == Reason::full);
    denied->SetActive(reason == Reason::denied);
    other->SetActive(reason == Reason::other);
}

// The rewards screen leaves free only the band above its panels, left of the coins, however wide the screen is.
void UISaveNotice::place(bool overTheRewards) {
    const Vec2 anchor = overTheRewards ? Vec2(0, 1) : Vec2(0.5f, 1);
    panel->anchorMin = panel->anchorMax = panel->pivot = anchor;
    panel->anchoredPosition = overTheRewards ? Vec2(24, -4) : Vec2(0, -98);
    panel->sizeDelta = overTheRewards ? Vec2(600, 116) : Vec2(460, 150);
}

}  // namespace Zorvane
