#pragma once

#include <array>
#include <string_view>

#include "ui/ui_base.h"

namespace Zorvane {

// The panels that teach the first match, one at a time. What has been learnt is kept in the device settings.
class UIInputTutorial : public UIBase {
public:
    struct StepFlag {
        bool operator()() const;
        void Set() const;

        std::string_view key;
    };
    static constexpr StepFlag MoveStepComplete{"uny7ewrycnf7ecew"};
    static constexpr StepFlag FireStepComplete{"dfgmrti8yn5tevggc"};
    static constexpr StepFlag KillStepComplete{"weruxuewrtfbxre733"};
    static constexpr StepFlag Elements1Complete{"gkntg73485433434"};
    static constexpr StepFlag KillStep2Complete{"htrynj56y4322222"};
    static constexpr StepFlag Elements2Complete{"hmurgbxfdwtrwewe"};

    // With no panel on it.
    void Show() override;
    void ShowMoveStep() { open(step1, "1_moveStart"); }
    void ShowFireStep() { open(step2, "3_fireStart"); }
    void ShowKillStep() { openKillStep("5_killsStart"); }
    void ShowElementsStep1() { open(step4, "7_elements1Start"); }
    void ShowKillStep2() { openKillStep("9_killsStart"); }
    void ShowElementsStep2() { open(step5, "11_elements2Start"); }
    bool IsAskingToFire() const;

    // A card has been chosen.
    void FinishElementsStep();
    // Takes the player, with what they have gained, on to the first arena.
    void FinishGameTutorial();

    void Describe(Fields& fields) override;

private:
    void open(CanvasGroup* panel, std::string_view analyticsStep);
    void openKillStep(std::string_view analyticsStep);

    CanvasGroup *step1{}, *step2{}, *step3{}, *step4{}, *step5{};
};

}  // namespace Zorvane
