/*
 * Shows one spell's page and hands out its level rewards. Show stores the spell in target, which
 * the other methods read, and then draws the progress and the reward from the player's spell book.
 * Both reward buttons end in takeReward, the second after an ad and with a multiplier. It claims,
 * draws the page again through Show and refreshes the buttons of the spell book.
 */
#include "ui/lobby/progress/ui_spell_info.h"

#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/spells_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "ui/lobby/progress/ui_spell_book.h"
#include "ui/popups/ui_ads_loading.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UISpellInfo> componentType;

constexpr int kMaxLevel = 3;
constexpr int kAdMultiplier = 3;

SpellBook& Book() { return Core::Player->Balance().SpellBook; }

}  // namespace

void UISpellInfo::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("icon", icon);
    fields.Required("title", title);
    fields.Required("desc", desc);
    fields.Required("stars", stars);
    fields.Required("activeStar", activeStar);
    fields.Required("inactiveStar", inactiveStar);
    fields.Required("progressContainer", progressContainer);
    fields.Required("progress", progress);
    fields.Required("progressText", progressText);
    fields.Required("rewardLabel", rewardLabel);
    fields.Required("rewardContainer", rewardContainer);
    fields.Required("rewardValue1", rewardValue1);
    fields.Required("rewardValue2", rewardValue2);
    fields.Required("adsRewardValue", adsRewardValue);
    fields.Required("getRewardBtn", getRewardBtn);
    fields.Required("getAdsRewardBtn", getAdsRewardBtn);
}

void UISpellInfo::OnCreate() {
    init();
    getRewardBtn->onClick.Subscribe(this, [this] { takeReward(1); });
    getAdsRewardBtn->onClick.Subscribe(this, [this] {
        // Checked before the ad, so that none is shown when there is nothing to claim. takeReward
        // checks again, since the state may have changed while the ad ran.
        if (!isRewardDue()) return;
        const auto watched = Guarded(this, [this] { takeReward(kAdMultiplier); });
        Core::UI->loadingAds->ShowAds(AdsPlacement::rewarded, "spellbook_x3", watched);
    });
}

void UISpellInfo::Show(const SpellData& data) {
    // Must be set before showProgress and showReward, which look the spell up through it.
    target = &data;
    icon->sprite = data.iconSquare;
    title->SetText(Translate(data.title));
    desc->SetText(Translate(data.description));
    showProgress();
    showReward();
    UIBase::Show();
}

// A reward is due while fewer have been taken than levels reached: with level 2 and one taken it
// is, with two taken it is not.
bool UISpellInfo::isRewardDue() const {
    return Book().GetTakenRewards(target->stringId) < Book().GetCurrentLevel(target->stringId);
}

void UISpellInfo::showProgress() {
    const int level = Book().GetCurrentLevel(target->stringId);
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < level ? activeStar : inactiveStar;

    const int64_t needed = Book().GetKillsForNextLevel(target->stringId);
    // The book gives the kills still missing, so those made are the difference. With 100 needed
    // and 30 missing, the bar stands at 0.7 and the text reads 70 / 100.
    const int64_t made = needed - Book().GetKillsBeforeLevelUp(target->stringId);
    progress->fillAmount = static_cast<float>(made) / needed;
    progressText->SetText(fmt::format("{} / {}", Utils::NumberWithSpacec(made), Utils::NumberWithSpacec(needed)));
}

void UISpellInfo::showReward() {
    const int amount = SpellBook::GetLevelUpReward(target->stringId).number;
    rewardValue1->SetText(Utils::NumberWithSpacec(amount));
    rewardValue2->SetText(Utils::NumberWithSpacec(amount));
    // Widened before multiplying, so that the tripled amount can't overflow an int.
    adsRewardValue->SetText(Utils::NumberWithSpacec(int64_t{amount} * kAdMultiplier));
    // The reward and the progress take turns: one is hidden whenever the other is shown. The label
    // goes once the rewards of all three levels are taken.
    rewardContainer->SetActive(isRewardDue());
    progressContainer->SetActive(!isRewardDue());
    rewardLabel->SetActive(Book().GetTakenRewards(target->stringId) < kMaxLevel);
}

void UISpellInfo::takeReward(int multiplier) {
    if (!isRewardDue()) return;
    Book().TakeReward(target->stringId, multiplier);
    Show(*target);
    Core::UI->spellBook->updateBtns();
}

}  // namespace Zorvane
