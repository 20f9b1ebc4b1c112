/*
 * Fills one quest row from the player's progress: icon, sentence, counter, bar, rewards and the
 * button for its state. Show reads everything anew and keeps nothing, so it must be called again
 * after progress changes or a reward is taken. CountText and TargetInSentence turn raw numbers
 * into text by quest type, since the types measure levels, seconds or amounts. No click handler is
 * attached here.
 */
#include "ui/lobby/progress/daily_quest_item.h"

#include "core/core.h"
#include "core/localization.h"
#include "core/utils.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/quests_progress.h"

namespace Zorvane {
namespace {

const ComponentType<DailyQuestItem> componentType;

// Levels are stored from 0 and shown from 1, survival reads as a time and the second of a kill stays plain; the rest
// are amounts.
std::string CountText(QuestType type, int64_t number) {
    // A stored level of 4 gives 5, 125 seconds of survival give 2:05, and a negative time gives
    // 0:00.
    switch (type) {
        case QuestType::q_reach_level: return std::to_string(number + 1);
        case QuestType::q_be_alive_n_seconds: {
            const int64_t seconds = std::max<int64_t>(0, number);
            return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
        }
        case QuestType::q_kill_in_the_first_n_seconds: return std::to_string(number);
        default: return Utils::NumberWithSpacec(number);
    }
}

// What the sentence asks for, in the sentence's own unit: survival in whole minutes.
std::string TargetInSentence(const DailyQuestData& quest) {
    if (quest.questType == QuestType::q_be_alive_n_seconds) return std::to_string(quest.targetNumber / 60);
    return CountText(quest.questType, quest.targetNumber);
}

}  // namespace

void DailyQuestItem::Describe(Fields& fields) {
    fields.Required("goBtn", goBtn);
    fields.Required("collectBtn", collectBtn);
    fields.Required("iconImage", iconImage);
    fields.Required("questBodyField", questBodyField);
    fields.Required("progressField", progressField);
    fields.Required("progressImage", progressImage);
    fields.Required("startField", startField);
    fields.Required("secondRewardField", secondRewardField);
    fields.Required("secondRewardImage", secondRewardImage);
    fields.Required("checkmarkImage", checkmarkImage);
}

void DailyQuestItem::Show(const QuestsProgress& pack, int index) {
    const DailyQuestData& quest = *pack.GetQuest(index);
    const UIIcons& icons = Core::GameSettings->Icons;
    iconImage->sprite = icons.GetQuestIcon(quest.questType);
    startField->SetText(Utils::NumberWithSpacec(quest.progressPoints));
    secondRewardField->SetText(Utils::NumberWithSpacec(quest.reward.number));
    secondRewardImage->sprite = icons.GetMoneyIcon(quest.reward.type);

    const int64_t reached = pack.GetQuestNumber(index);
    // The enumerator's own name is the translation key, so renaming one loses its sentence.
    questBodyField->SetText(Translate(EnumName(quest.questType), TargetInSentence(quest)));
    progressField->SetText(
        fmt::format("{} / {}", CountText(quest.questType, reached), CountText(quest.questType, quest.targetNumber)));
    // Levels start at 0, so the bar adds 1 to both sides to agree with the text: 2 of 4 reads 3 /
    // 5 and fills 0.6, not 0.5. Progress past the target stays a full bar.
    const int shift = quest.questType == QuestType::q_reach_level ? 1 : 0;
    progressImage->fillAmount = std::min(1.0f, static_cast<float>(reached + shift) / (quest.targetNumber + shift));

    const bool done = pack.IsQuestDone(index);
    // Exactly one of the three shows: go until the quest is done, collect while its reward waits,
    // the checkmark once it is taken.
    goBtn->node->SetActive(!done);
    collectBtn->node->SetActive(done && !pack.GetQuestTaken(index));
    checkmarkImage->SetActive(done && pack.GetQuestTaken(index));
}

}  // namespace Zorvane
