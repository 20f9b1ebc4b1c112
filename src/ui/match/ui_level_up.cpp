/*
 * Animates a gain in experience. Show stores the state before the gain and starts a half-second
 * wait, after which OnFrame raises currentExp to targetExp and redraws the bar. A bar that gets
 * full ends in celebrate(). The OK button does nothing until animationEnded is set.
 */
#include "ui/match/ui_level_up.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "engine/animation/animation.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

const ComponentType<UILevelUp> componentType;

constexpr float kSecondsBeforeFill = 0.5f;

}  // namespace

void UILevelUp::UILevelUpReward::Describe(Fields& fields) {
    fields.Required("parent", parent);
    fields.Required("check", check);
}

void UILevelUp::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("levelField", levelField);
    fields.Required("expField", expField);
    fields.Required("expImage", expImage);
    fields.Required("okButton", okButton);
    fields.Required("levelUpAnimation", levelUpAnimation);
    fields.Optional("rewards", rewards);
    fields.Optional("speed", speed);
}

void UILevelUp::Init() {
    okButton->onClick.Subscribe(this, [this] {
        if (animationEnded) Hide();
    });
}

void UILevelUp::Show(int level, int exp, int added, int needed) {
    // A fill that is cut short still shows its key.
    if (!animationEnded && targetExp >= expForNextLevel) celebrate();
    addExp = added;
    expForNextLevel = needed;
    currentExp = exp;
    // Adds in 64 bits so that the sum can't overflow, then caps it at this level: 80 + 50 with 100
    // needed fills to 100.
    targetExp = static_cast<int>(std::clamp<int64_t>(int64_t{exp} + added, 0, needed));
    go = false;
    // With nothing to fill, the OK button works at once and the delayed callback leaves go false.
    animationEnded = currentExp >= targetExp;
    showLevel(level);
    showExp();
    for (const UILevelUpReward& row : rewards) {
        row.parent->SetActive(false);
        row.check->SetActive(false);
    }
    Show();
    levelUpAnimation->Play("LevelUpRest");
    Core::WaitBefore(kSecondsBeforeFill, Guarded(this, [this] {
                         go = !animationEnded;
                         Core::Audio->PlayUI(AudioManager::UISoundType::AddExp);
                     }));
}

// Levels count from zero in the data and from one on screen.
void UILevelUp::showLevel(int level) { levelField->SetText(Translate("ingame_level", level + 1)); }

void UILevelUp::showExp() {
    expField->SetText(
        Format("{0} / {1}", Utils::NumberWithSpacec(currentExp), Utils::NumberWithSpacec(expForNextLevel)));
    expImage->fillAmount = static_cast<float>(currentExp) / static_cast<float>(expForNextLevel);
}

void UILevelUp::OnFrame(float dt) {
    if (!go) return;
    // The step is a share of the whole gain, so at speed 2 most fills take about half a second: 2
    // * 0.016 * 50 = 1.6, rounded to 2. The minimum of 1 keeps small gains moving, and the maximum
    // stops exactly on the target. go is set only while something remains, so the bounds can't
    // cross.
    currentExp += std::clamp(RoundToInt(speed * dt * static_cast<float>(addExp)), 1, targetExp - currentExp);
    showExp();
    if (currentExp < targetExp) return;
    go = false;
    animationEnded = true;
    if (currentExp >= expForNextLevel) celebrate();
}

// Takes the level from the player's balance at this moment, not from the one given to Show, for
// both the gifts and the label.
void UILevelUp::celebrate() {
    const int level = Core::Player->Balance().Level;
    for (const LevelUpGift& gift : PlayerData::LevelUpGifts(level)) gift.reward.Announce();
    showLevel(level);
    levelUpAnimation->Play();
    Core::Audio->PlayUI(AudioManager::UISoundType::LevelUp);
}

}  // namespace Zorvane
