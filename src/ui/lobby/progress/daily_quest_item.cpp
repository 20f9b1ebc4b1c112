#include "ui/lobby/progress/daily_quest_item.h"

#include "core/core.h"
#include "core/localization.h"
#include "data/game_settings.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/fields.h"
#include "profile/quests_progress.h"

namespace Zorvane {

static const ComponentType<DailyQuestItem> componentType;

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
    startField->SetText(std::to_string(quest.progressPoints));
    secondRewardField->SetText(std::to_string(quest.reward.number));
    secondRewardImage->sprite = icons.GetMoneyIcon(quest.reward.type);

    // Levels are stored from 0 and shown from 1; survival is counted in seconds and asked for in minutes.
    const int shift = quest.questType == QuestType::q_reach_level ? 1 : 0;
    const int unit = quest.questType == QuestType::q_be_alive_n_seconds ? 60 : 1;
    const int64_t reached = pack.GetQuestNumber(index) + shift;
    const int target = quest.targetNumber + shift;
    questBodyField->SetText(Translate(EnumName(quest.questType), target / unit));
    progressField->SetText(fmt::format("{} / {}", reached, target));
    progressImage->fillAmount = std::min(1.0f, static_cast<float>(reached) / target);

    const bool done = pack.IsQuestDone(index);
    goBtn->node->SetActive(!done);
    collectBtn->node->SetActive(done && !pack.GetQuestTaken(index));
    checkmarkImage->SetActive(done && pack.GetQuestTaken(index));
}

}  // namespace Zorvane
