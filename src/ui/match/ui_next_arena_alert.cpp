/*
 * Shows the stages of a world with a clip for each one's state, then fades out and hides. Show
 * fills the rows and starts the routine that times the rest.
 */
#include "ui/match/ui_next_arena_alert.h"

#include "core/localization.h"
#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "engine/system/clock.h"

namespace Zorvane {
namespace {

const ComponentType<UINextArenaAlert> componentType;

constexpr float kFadeStart = 2.5f;
constexpr float kLifeSeconds = 3;
constexpr float kFadePerFrame = 0.05f;

// With index 2 just completed, rows 0 and 1 are static, row 2 plays its completion, row 3 is
// current and later rows get the default clip.
std::string_view ClipFor(int stagesAhead) {
    if (stagesAhead < 0) return "NextStageCompleteStatic";
    return stagesAhead == 0 ? "NextStageComplete" : stagesAhead == 1 ? "NextStageCurrent" : "NextStageDefault";
}

}  // namespace

void NextArenaItem::Describe(Fields& fields) {
    fields.Required("animation", animation);
    fields.Required("stageField", stageField);
}

void UINextArenaAlert::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("items", items);
}

void UINextArenaAlert::Show(int completeArenaIndex, int totalArenasNumber) {
    Show();
    for (int i = 0; i < std::ssize(items); ++i) {
        items[i].stageField->SetText(fmt::format("{} {}", Translate("stage"), i + 1));
        // Rows beyond the number of arenas are switched off.
        items[i].animation->node->SetActive(i < totalArenasNumber);
        items[i].animation->Play(ClipFor(i - completeArenaIndex));
    }
    StartRoutine(fadeAndHide());
}

Routine UINextArenaAlert::fadeAndHide() {
    const float hideTime = Clock::Time() + kLifeSeconds;
    co_await Seconds(kFadeStart);
    // The clock ends the loop, not the alpha. At 60 frames a second, alpha reaches 0 after 20
    // frames and stays clamped there; at a low frame rate the window hides while still partly
    // visible.
    for (float alpha = 1; Clock::Time() < hideTime; alpha -= kFadePerFrame) {
        cnvGroup->alpha = std::max(alpha, 0.0f);
        co_await NextFrame();
    }
    Hide();
}

}  // namespace Zorvane
