#include "fighter/tutorial_coach.h"

#include "core/core.h"
#include "engine/base/shutdown.h"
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

// A device that learnt to move in an earlier tutorial is not asked to fire either, and then any throw counts.
bool firePromptComing = false;
const AtShutdown forgetPrompt([] { firePromptComing = false; });

UIInputTutorial& Overlay() { return *Core::UI->inputTutorial; }

void AfterABeat(std::function<void()> action) { Core::WaitBefore(0.5f, Guarded(GameCore::Me, std::move(action))); }

int ExpToNextLevel(const PerksProgress& progress) { return progress.targetExp() - progress.gameExp; }

}  // namespace

void TutorialCoach::OnPlayerSpawned() {
    firePromptComing = GameCore::TutorialGame && !UIInputTutorial::MoveStepComplete();
    if (firePromptComing) AfterABeat([] { Overlay().ShowMoveStep(); });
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

// Only the first throw counts, and only at the fire step when there is one: each ending of that step brings two bots.
void TutorialCoach::OnPlayerThrew() {
    if (!GameCore::TutorialGame || UIInputTutorial::FireStepComplete()) return;
    if (firePromptComing && !Overlay().IsAskingToFire()) return;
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
