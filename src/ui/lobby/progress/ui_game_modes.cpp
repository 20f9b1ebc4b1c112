/*
 * Runs two menus that lead to matches: one offers the modes and the online switch, the other the
 * boss fight. Their buttons either go through Start, which sets the mode and asks the lobby to
 * begin, or move on to another UI state. Each menu turns itself on and off by listening to
 * onStateChanged, and the online choice lives in DeviceSettings, not in the menu.
 */
#include "ui/lobby/progress/ui_game_modes.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/game_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/system/device_settings.h"
#include "match/game_core.h"
#include "profile/player_data.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/lobby/labelled_switch.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UIGameModes> modesType;
const ComponentType<UIBossFightMenu> bossFightType;

// The stored choice is found by this exact text; under another key it would be lost.
constexpr std::string_view kOnlineSetting = "wuryebxew7t285b674rtvctew";

void Start(GameMode mode, bool online) {
    // The target mode is shared, so a tap while a start is pending must not change it.
    if (Core::UI->lobby->IsStartPending()) return;
    GameCore::TargetGameMode = mode;
    Core::UI->lobby->StartTheGame(online, false);
}

}  // namespace

// Any stored value but 1 counts as offline.
bool UIGameModes::isOnline() { return DeviceSettings::GetInt(kOnlineSetting) == 1; }

void UIGameModes::SetOnline(bool value) { DeviceSettings::SetInt(kOnlineSetting, value ? 1 : 0); }

void UIGameModes::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnIO", btnIO);
    fields.Required("btnBattleRoyale", btnBattleRoyale);
    fields.Required("btnBossFight", btnBossFight);
    fields.Required("btnCampaign", btnCampaign);
    fields.Required("onlineToggle", onlineToggle);
    fields.Required("battleRoyaleLockObject", battleRoyaleLockObject);
    fields.Required("battleRoyaleLockField", battleRoyaleLockField);
}

void UIGameModes::Init() {
    btnIO->onClick.Subscribe(this, [] { Start(GameMode::IO, isOnline()); });
    btnBattleRoyale->onClick.Subscribe(this, [] { Start(GameMode::BattleRoyale, isOnline()); });
    btnBossFight->onClick.Subscribe(this, [] {
        if (!Core::UI->lobby->IsStartPending()) Core::UI->SetState(UIState::BossFightMenu);
    });
    btnCampaign->onClick.Subscribe(this, [] { Core::UI->SetState(UIState::GameWorlds); });
    Core::UI->onStateChanged.Subscribe(this, [this](UIState state) { SetActive(state == UIState::GameModes); });
}

void UIGameModes::Show() {
    UIBase::Show();
    onlineToggle->Bind(isOnline(), onOnlineValueChanged);
    const int unlockLevel = Core::GameData->Gameplay.battleRoyaleModeUnlockLevel;
    const bool unlocked = Core::Player->Balance().Level >= unlockLevel;
    btnBattleRoyale->interactable = unlocked;
    battleRoyaleLockObject->SetActive(!unlocked);
    // Levels count from 0 but are shown from 1: with unlockLevel 4 the label says 5, and the
    // button opens at a stored level of 4.
    battleRoyaleLockField->SetText(fmt::format("{} {}", Translate("game_result_level"), unlockLevel + 1));
}

void UIBossFightMenu::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnPlay", btnPlay);
}

void UIBossFightMenu::Init() {
    // A boss fight starts offline whatever the online switch says.
    btnPlay->onClick.Subscribe(this, [] { Start(GameMode::BossFight, false); });
    Core::UI->onStateChanged.Subscribe(this, [this](UIState state) { SetActive(state == UIState::BossFightMenu); });
}

}  // namespace Zorvane
