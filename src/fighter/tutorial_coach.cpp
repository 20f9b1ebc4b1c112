#include "fighter/tutorial_coach.h"

#include "core/core.h"
#include "fighter/character.h"
#include "match/game_core.h"
#include "services/analytics.h"
#include "ui/match/ui_choose_perk.h"
#include "ui/match/ui_input_tutorial.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

constexpr int kKillsForFirstElement = 2;
constexpr int kKillsForSecondElement = 4;

UIInputTutorial& Overlay() { return *Core::UI->inputTutorial; }

void AfterABeat(std::function<void()> action) { Core::WaitBefore(0.5f, Guarded(GameCore::Me, std::move(action))); }

int ExpToNextLevel(const PerksProgress& progress) { return progress.targetExp() - progress.gameExp; }

}  // namespace

void TutorialCoach::OnPlayerSpawned() {
    if (GameCore::TutorialGame && !UIInputTutorial::MoveStepComplete()) AfterABeat([] { Overlay().ShowMoveStep(); });
}

void TutorialCoach::OnPlayerMoved() {
    if (!GameCore::TutorialGame || UIInputTutorial::MoveStepComplete()) return;
    UIInputTutorial::MoveStepComplete.Set();
    Core::Analytics->TutorialStepEvent("2_moveEnd");
    AfterABeat([] {
        Overlay().Hide();
        AfterABeat([] { Overlay().ShowFireStep(); });
    });
}

// Only a throw at the fire step counts, and only the first: each ending of that step brings two bots.
void TutorialCoach::OnPlayerThrew() {
    if (!GameCore::TutorialGame || !Overlay().IsAskingToFire() || UIInputTutorial::FireStepComplete()) return;
    UIInputTutorial::FireStepComplete.Set();
    AfterABeat([] {
        Overlay().Hide();
        Core::Analytics->TutorialStepEvent("4_fireEnd");
        AfterABeat([] { Overlay().ShowKillStep(); });
    });
}

void TutorialCoach::CheckKills(Character& player) {
    if (!GameCore::TutorialGame) return;
    if (player.Kills >= kKillsForFirstElement && !UIInputTutorial::KillStepComplete()) {
        UIInputTutorial::KillStepComplete.Set();
        Core::Analytics->TutorialStepEvent("6_killsEnd");
        AfterABeat([] {
            Overlay().ShowElementsStep1();
            GameCore::Me->AddExp(ExpToNextLevel(*GameCore::Me->perksProgress));
        });
    } else if (player.Kills >= kKillsForSecondElement && !UIInputTutorial::KillStep2Complete()) {
        UIInputTutorial::KillStep2Complete.Set();
        Core::Analytics->TutorialStepEvent("10_killsEnd");
        // The next element is two levels away, so the one between passes without a choice.
        AfterABeat([] {
            PerksProgress& progress = *GameCore::Me->perksProgress;
            Overlay().ShowElementsStep2();
            progress.AddExp(ExpToNextLevel(progress), GameCore::Me, true);
            Core::UI->choosePerk->addFakeStep();
            GameCore::Me->AddExp(ExpToNextLevel(progress));
        });
    }
}

}  // namespace Zorvane
