/*
 * Wires the pause menu's buttons: settings open on top, continue and a tap on the background both
 * return to the game, and quitting asks first. Leaving kills the player's own fighter and does not
 * change the UI state here.
 */
#include "ui/match/ui_game_menu.h"

#include "core/core.h"
#include "core/localization.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "ui/lobby/home/ui_settings.h"
#include "ui/popups/ui_popup_confirm.h"
#include "ui/ui_core.h"

namespace Zorvane {

static const ComponentType<UIGameMenu> componentType;

void UIGameMenu::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnSettings", btnSettings);
    fields.Required("btnQuit", btnQuit);
    fields.Required("btnContinue", btnContinue);
    fields.Required("btnBackground", btnBackground);
}

void UIGameMenu::OnCreate() {
    init();
    btnSettings->onClick.Subscribe(this, [] { Core::UI->settings->Show(); });
    btnQuit->onClick.Subscribe(this, &UIGameMenu::askToLeave);
    for (Button* button : {btnContinue, btnBackground}) {
        button->onClick.Subscribe(this, [] { Core::UI->SetState(UIState::Game); });
    }
}

void UIGameMenu::askToLeave() {
    const auto giveUp = Guarded(this, [this] {
        Hide();
        // The player may take a while to answer, so the fighter is looked up now and may be gone.
        // Declining does nothing, and the menu stays as it was.
        if (GameCore::Me) GameCore::Me->Suicide();
    });
    Core::UI->confirm->Confirm(Translate("leave_game_confirm"), giveUp, [] {});
}

}  // namespace Zorvane
