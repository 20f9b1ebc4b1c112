/*
 * Shows the current pack of quests with the chests its stars open, and has the pack replaced when
 * its time runs out. Show and a once-a-second event drive updateTimer, which either writes the
 * countdown or asks for a new pack, while taps on rows and chests go to collect and openChest. All
 * of them work on the player's QuestsProgress, fetched anew through Pack, and updateUI redraws the
 * screen from it.
 */
#include "ui/lobby/progress/ui_quests.h"

#include "core/core.h"
#include "core/global_events.h"
#include "core/localization.h"
#include "data/game_settings.h"
#include "engine/animation/animation.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/player_data.h"
#include "profile/quests_manager.h"
#include "services/time_manager.h"
#include "ui/lobby/progress/daily_quest_item.h"
#include "ui/lobby/progress/ui_game_worlds.h"
#include "ui/lobby/stamp.h"
#include "ui/timing.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

const ComponentType<UIQuests> componentType;

// Rows past the end of the pack are hidden, and a quest after the tenth would have no row.
constexpr int kRows = 10;

QuestsProgress& Pack() { return Core::Player->QuestsProgress(); }

int64_t TicksUntilNextPack() { return QuestsManager::TicksUntilNextPack(Pack()); }

}  // namespace

void UIQuests::ProgressCaseItem::Describe(Fields& fields) {
    fields.Required("btn", btn);
    fields.Required("caseAnimation", caseAnimation);
    fields.Required("caseLight1", caseLight1);
    fields.Required("checkMark", checkMark);
}

void UIQuests::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("starsField", starsField);
    fields.Required("starsProgressImage", starsProgressImage);
    fields.Required("progressCases", progressCases);
    fields.Required("questItemTemplate", questItemTemplate);
    fields.Required("timerField", timerField);
}

void UIQuests::Init() {
    for (int i = 0; i < kRows; ++i) {
        DailyQuestItem* row = items.emplace_back(Stamp(*questItemTemplate, fmt::format("quest{}", i)));
        row->collectBtn->onClick.Subscribe(this, [this, i] { collect(i); });
        row->goBtn->onClick.Subscribe(this, [] { Core::UI->gameWorlds->StartTheLatestAvailableWorld(); });
    }
    for (int i = 0; i < std::ssize(progressCases); ++i) {
        progressCases[i].btn->onClick.Subscribe(this, [this, i] { openChest(i); });
    }
    GlobalEvents::onSecondUpdate.Subscribe(this, [this] { updateTimer(false); });
    Core::Localization->OnLanguageChanged.Subscribe(this, &UIQuests::updateQuestsList);
}

void UIQuests::Show() {
    UIBase::Show();
    updateTimer(false);
    updateUI();
}

void UIQuests::updateUI() {
    updateQuestsList();
    updateProgress();
}

void UIQuests::updateTimer(bool self) {
    // The event stays subscribed while the screen is closed, and the countdown has to wait until
    // the time service is initialized.
    if (!Active() || !Core::Time->Initialized) return;
    if (TicksUntilNextPack() > 0) {
        const TimeLeft left(TicksUntilNextPack());
        timerField->SetText(fmt::format("{}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
    } else if (self) {
        // The pack was just replaced and still has no time left, so the screen gives way to the
        // lobby. Without this branch the method would keep calling itself.
        Core::UI->SetState(UIState::Lobby);
    } else {
        Core::Quests->UpdateDailyQuests(Pack());
        updateTimer(true);
        updateUI();
    }
}

void UIQuests::updateQuestsList() {
    for (int i = 0; i < std::ssize(items); ++i) {
        const bool exists = i < Pack().questsNumber() && Pack().GetQuest(i);
        items[i]->node->SetActive(exists);
        if (exists) items[i]->Show(Pack(), i);
    }
}

void UIQuests::updateProgress() {
    starsField->SetText(fmt::format("{}/{}", Pack().Progress(), QuestsProgress::kStarsForChest.back()));
    // The divisor is kept at 1 or more, so a pack whose total is 0 doesn't divide by zero.
    starsProgressImage->fillAmount = static_cast<float>(Pack().Progress()) / std::max(1, Pack().TotalProgress());
    for (int i = 0; i < std::ssize(progressCases); ++i) {
        progressCases[i].caseAnimation->SetEnabled(Pack().IsChestDue(i));
        progressCases[i].caseLight1->SetActive(Pack().IsChestDue(i));
        progressCases[i].checkMark->SetActive(Pack().IsChestTaken(i));
    }
}

void UIQuests::collect(int quest) {
    // The range test comes first, so the two calls after it are not asked about a quest past the
    // end of the pack.
    if (quest >= Pack().questsNumber() || !Pack().IsQuestDone(quest) || Pack().GetQuestTaken(quest)) return;
    // Marked as taken before the reward is given, and the check above turns away a quest that is
    // already taken.
    Pack().SetTaken(quest, true);
    Pack().GetQuest(quest)->reward.Take(false, "quest_reward", true);
    updateUI();
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

void UIQuests::openChest(int chest) {
    // updateProgress doesn't disable the chest buttons, so this test is what turns away a tap on a
    // chest that isn't due.
    if (!Pack().IsChestDue(chest)) return;
    Pack().takenCases.push_back(chest);
    Core::GameSettings->Chests.GetQuestRewardByI(chest).Take(false, "quest_reward", true);
    updateUI();
}

}  // namespace Zorvane
