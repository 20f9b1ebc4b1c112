/*
 * Drives the tutorial panels of the first match. Opening a step clears every panel and raises one,
 * so moving on needs no separate closing call; the kill steps also spawn a wave of bots.
 * FinishElementsStep picks the way on from the stored flags: its first run leads to the second
 * kill step, its second to the end of the tutorial and the start of an arena.
 */
#include "ui/match/ui_input_tutorial.h"

#include "bots/bots_manager.h"
#include "core/core.h"
#include "data/game_data.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/fields.h"
#include "engine/system/device_settings.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "match/pun_connection.h"
#include "services/analytics.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UIInputTutorial> componentType;

constexpr int kBotsPerWave = 2;
constexpr float kSecondsToTryTheSpell = 3;

}  // namespace

bool UIInputTutorial::StepFlag::operator()() const { return DeviceSettings::Has(key); }
void UIInputTutorial::StepFlag::Set() const { DeviceSettings::SetInt(key, 1); }

void UIInputTutorial::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("step1", step1);
    fields.Required("step2", step2);
    fields.Required("step3", step3);
    fields.Required("step4", step4);
    fields.Required("step5", step5);
}

// Panels are hidden by alpha alone, so open() has to call this first and then raise its own panel.
void UIInputTutorial::Show() {
    UIBase::Show();
    for (CanvasGroup* panel : {step1, step2, step3, step4, step5}) panel->alpha = 0;
}

// Active() holds for all five steps, so the alpha of step2 tells whether this is the one on view.
bool UIInputTutorial::IsAskingToFire() const { return Active() && step2->alpha > 0; }

void UIInputTutorial::open(CanvasGroup* panel, std::string_view analyticsStep) {
    Show();
    panel->alpha = 1;
    Core::Analytics->TutorialStepEvent(analyticsStep);
}

void UIInputTutorial::openKillStep(std::string_view analyticsStep) {
    open(step3, analyticsStep);
    for (int i = 0; i < kBotsPerWave; ++i) GameCore::Bots->SpawnBot();
}

// Once both flags are set, a further call does nothing.
void UIInputTutorial::FinishElementsStep() {
    if (!Elements1Complete()) {
        Core::Analytics->TutorialStepEvent("8_elements1Finish");
        Elements1Complete.Set();
        ShowKillStep2();
    } else if (!Elements2Complete()) {
        Core::Analytics->TutorialStepEvent("12_elements2Finish");
        Elements2Complete.Set();
        // Clears the view while the component stays active; FinishGameTutorial hides it after the
        // three seconds.
        step5->alpha = 0;
        Core::WaitBefore(kSecondsToTryTheSpell, Guarded(GameCore::Me, [this] { FinishGameTutorial(); }));
    }
}

void UIInputTutorial::FinishGameTutorial() {
    GameCore::TutorialGame = false;
    PUNConnection::GameEnded = true;
    // The callback uses nothing of this panel, which is hidden at once, but it reads GameCore::Me,
    // hence the guard on the player.
    Core::WaitBefore(1, Guarded(GameCore::Me, [] {
                         GameCore::WorldProgress = GameCore::Me->perksProgress;
                         GameCore::CurrentArenaData = &Core::GameData->Worlds.GetWorld(1)->arenas.front();
                         GameCore::TargetGameMode = GameMode::Arena;
                         Core::UI->lobby->StartTheGame(false, false);
                     }));
    Hide();
}

}  // namespace Zorvane
