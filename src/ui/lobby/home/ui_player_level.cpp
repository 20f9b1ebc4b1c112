/*
 * Shows the player's level, progress and nickname, and takes a new nickname from the input field.
 * Profile and language changes both lead to refresh, which redraws from the profile. A finished
 * edit goes through onNameEdited, which stores an acceptable name and then calls Core::Auth.
 */
#include "ui/lobby/home/ui_player_level.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/game_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "services/auth_manager.h"

namespace Zorvane {

static const ComponentType<UIPlayerLevel> componentType;

static constexpr int kShortestName = 3;

void UIPlayerLevel::Describe(Fields& fields) {
    TopBar::Describe(fields);
    fields.Required("levelImage", levelImage);
    fields.Required("levelField", levelField);
    fields.Required("nickNameField", nickNameField);
}

void UIPlayerLevel::OnCreate() {
    init();
    nickNameField->onEndEdit.Subscribe(this, &UIPlayerLevel::onNameEdited);
}

void UIPlayerLevel::OnStart() {
    Core::Player->OnChanged.Subscribe(this, &UIPlayerLevel::refresh);
    Core::Localization->OnLanguageChanged.Subscribe(this, &UIPlayerLevel::refresh);
    refresh();
}

void UIPlayerLevel::refresh() {
    // A profile change during typing must not overwrite the half-written name.
    if (InputField::Focused() != nickNameField) nickNameField->SetText(Core::Player->PlayerName);
    const PlayerBalance& balance = Core::Player->Balance();
    levelField->SetText(Translate("level_short", balance.Level + 1));
    // With 50 Exp and 200 needed for the next level the bar is a quarter full; the cast keeps the
    // division from dropping the fraction.
    levelImage->fillAmount = static_cast<float>(balance.Exp) / Core::GameData->Levels.GetExpForLevel(balance.Level + 1);
}

void UIPlayerLevel::onNameEdited(const std::string& typed) {
    const std::string newName = PlayerData::HeldName(typed);
    if (Utf16Length(newName) >= kShortestName && newName != Core::Player->PlayerName) {
        Core::Player->PlayerName = newName;
        // Takes no argument, so the profile must already hold the new name.
        Core::Auth->UpdatePlayerName();
    }
    // Runs for refused names as well, putting the stored one back in the field.
    nickNameField->SetText(Core::Player->PlayerName);
}

}  // namespace Zorvane
