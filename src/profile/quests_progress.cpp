/*
 * Joins each entry's own count with the catalogue data looked up by its id on every call, and
 * answers from the two what is done and what can be claimed. Points build on that, and the chests
 * build on the points.
 */
#include "profile/quests_progress.h"

#include "core/core.h"
#include "data/game_data.h"
#include "data/lookup.h"

namespace Zorvane {

void QuestsProgress::reset() {
    entries.clear();
    types.clear();
    targetNumbers.clear();
}

const DailyQuestData* QuestsProgress::GetQuest(int index) const {
    return Core::GameData->GetDailyQuest(GetQuestId(index));
}

void QuestsProgress::AddVal(int index, int64_t value) {
    // Repeats add nothing: with a target of 3, the values 5, 5, 7 give 1, 1, 2. `targetNumbers`
    // must be filled first, or `at` throws.
    std::vector<int64_t>& seen = entries.at(index).distinctValues;
    if (!Contains(seen, value)) seen.push_back(value);
    SetNumber(index, std::min<int64_t>(std::ssize(seen), targetNumbers.at(index)));
}

bool QuestsProgress::IsQuestDone(int index) const {
    const DailyQuestData* quest = GetQuest(index);
    if (!quest) return false;
    const int64_t number = GetQuestNumber(index);
    // Here a smaller number is better and 0 means not yet: with a target of 10, 7 is done but 0
    // and 11 are not.
    if (quest->questType == QuestType::q_kill_in_the_first_n_seconds)
        return number > 0 && number <= quest->targetNumber;
    return number >= quest->targetNumber;
}

int QuestsProgress::TotalProgress() const {
    int points = 0;
    for (int i = 0; i < questsNumber(); ++i) {
        if (const DailyQuestData* quest = GetQuest(i)) points += quest->progressPoints;
    }
    return points;
}

int QuestsProgress::Progress() const {
    int points = 0;
    for (int i = 0; i < questsNumber(); ++i) {
        // A done quest is in the catalogue, so the pointer needs no check.
        if (IsQuestDone(i) && GetQuestTaken(i)) points += GetQuest(i)->progressPoints;
    }
    return points;
}

bool QuestsProgress::IsChestTaken(int chest) const { return Contains(takenCases, chest); }

bool QuestsProgress::IsChestDue(int chest) const {
    return Progress() >= kStarsForChest.at(chest) && !IsChestTaken(chest);
}

}  // namespace Zorvane
