/*
 * Draws the player's pack of daily quests and keeps count of progress towards them.
 * UpdateDailyQuests comes first: it replaces a pack that is spent or unreadable, then rebuilds the
 * types and target numbers held beside the quests in QuestsProgress. The triggers find their
 * quests through those lists, so events reported while the lists are empty change nothing. A new
 * pack is drawn one quest at a time from the catalogue, following a randomly chosen set of point
 * values.
 */
#include "profile/quests_manager.h"

#include "core/core.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "profile/player_data.h"
#include "services/time_manager.h"

namespace Zorvane {
namespace {

constexpr int64_t kPackLifetime = QuestsManager::QuestRefreshHours * 3600 * Clock::kTicksPerSecond;
constexpr int kHighestStandInLevel = 8;

// The sets with fewer, harder quests come with experience.
int SetsOpenAt(int level) { return level > 10 ? 5 : level >= 6 ? 4 : level >= 2 ? 2 : 1; }

// A pack while it is being drawn.
struct Draw {
    // How many quests of each point value are still to be drawn, in the order of kPointValues.
    QuestsManager::PointSet missing;
    std::vector<QuestType> kinds;

    // Null for a value that no set has.
    int* MissingOf(int points) {
        const int* value = FindBy(QuestsManager::kPointValues, std::identity(), points);
        return value ? &missing[value - QuestsManager::kPointValues.data()] : nullptr;
    }
    bool Fits(const DailyQuestData& quest) {
        const int* places = MissingOf(quest.progressPoints);
        return places && *places > 0 && !Contains(kinds, quest.questType);
    }
    // Only for a quest that Fits has just accepted, since the place is used without a null check.
    // Recording the kind keeps a second quest of that type out of the pack.
    void Take(const DailyQuestData& quest) {
        --*MissingOf(quest.progressPoints);
        kinds.push_back(quest.questType);
    }
};

// The quests that fit and are meant for this level; failing those, the easier ones that fit; failing those, all.
std::vector<const DailyQuestData*> getAvailableQuests(Draw& draw, int level) {
    const auto fitting = [&](auto suitsLevel) {
        return Where(Core::GameData->DailyQuestsData.QuestsDaily,
                     [&](const DailyQuestData& quest) { return draw.Fits(quest) && suitsLevel(quest); });
    };
    auto quests = fitting([&](const DailyQuestData& quest) {
        return quest.minLevel <= level && (quest.maxLevel == DailyQuestData::kNoMaxLevel || quest.maxLevel >= level);
    });
    // The upper level limit is dropped here, so at level 20 a quest for levels 3 to 5 can stand
    // in.
    if (quests.empty())
        quests = fitting([](const DailyQuestData& quest) { return quest.minLevel <= kHighestStandInLevel; });
    if (quests.empty()) quests = fitting([](const DailyQuestData&) { return true; });
    return quests;
}

// An id that the catalogue lacks also calls for a new pack, and this lets UpdateDailyQuests use
// each quest without a null check.
bool NeedsNewPack(const QuestsProgress& progress) {
    for (int i = 0; i < progress.questsNumber(); ++i) {
        if (!progress.GetQuest(i)) return true;
    }
    return progress.questsNumber() == 0 || QuestsManager::TicksUntilNextPack(progress) == 0;
}

void ForEachQuestOf(QuestType type, auto action) {
    QuestsProgress& progress = Core::Player->QuestsProgress();
    for (int i = 0; i < std::ssize(progress.types); ++i) {
        if (progress.types[i] == type) action(progress, i);
    }
}

}  // namespace

void QuestsManager::UpdateDailyQuests(QuestsProgress& progress) {
    if (!Core::Time->Initialized) {
        Log::Warning("time is not initialized");
        return;
    }
    // Must come before the lists are rebuilt, as their entries have to match the quests by index.
    if (NeedsNewPack(progress)) resetQuests(progress);
    progress.types.clear();
    progress.targetNumbers.clear();
    for (int i = 0; i < progress.questsNumber(); ++i) {
        progress.types.push_back(progress.GetQuest(i)->questType);
        progress.targetNumbers.push_back(progress.GetQuest(i)->targetNumber);
    }
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

int64_t QuestsManager::TicksUntilNextPack(const QuestsProgress& progress) {
    return TimeManager::Left(progress.startTime, kPackLifetime, TimeManager::serverTime());
}

void QuestsManager::resetQuests(QuestsProgress& progress) {
    progress.reset();
    progress.takenCases.clear();
    progress.startTime = TimeManager::serverTime();
    for (const int id : getRandomPack()) progress.Add(id);
}

std::vector<int> QuestsManager::getRandomPack() {
    const int level = Core::Player->Balance().Level;
    Draw draw{setsTypes[Random.Range(0, SetsOpenAt(level))]};
    std::vector<int> pack;
    // Each quest taken uses up one place, so a set of two quests of one value and one of another
    // ends after three at most. It ends sooner, with a shorter pack, when nothing in the catalogue
    // fits.
    while (const DailyQuestData* quest = AnyOf(getAvailableQuests(draw, level))) {
        draw.Take(*quest);
        pack.push_back(quest->id);
    }
    return pack;
}

void QuestsManager::ResetOneGameQuests() {
    for (const QuestType type : {QuestType::q_be_alive_n_seconds, QuestType::q_reach_level}) {
        ForEachQuestOf(type, [](QuestsProgress& progress, int i) {
            // A quest already done keeps its number, so a new game does not take away a reward
            // still to be collected.
            if (!progress.IsQuestDone(i)) progress.SetNumber(i, 0);
        });
    }
}

void QuestsManager::Trigger(QuestType type, int64_t number) {
    ForEachQuestOf(type, [&](QuestsProgress& progress, int i) {
        const int64_t soFar = progress.GetQuestNumber(i);
        // This type keeps the lowest number instead of a sum: after 12, a 9 replaces it and a 15
        // is ignored.
        if (type == QuestType::q_kill_in_the_first_n_seconds) {
            // 0 stands for no kill yet, so one in the very first second counts as 1.
            if (soFar == 0 || number < soFar) progress.SetNumber(i, std::max<int64_t>(number, 1));
        } else {
            // Progress stops at the target: 7 plus 5 towards 10 is stored as 10.
            progress.SetNumber(i, std::clamp<int64_t>(soFar + number, 0, progress.targetNumbers[i]));
        }
    });
}

void QuestsManager::Trigger(QuestType type, int, int id) {
    ForEachQuestOf(type, [&](QuestsProgress& progress, int i) { progress.AddVal(i, id); });
}

// True while a finished quest has not been taken or a chest is due.
bool QuestsManager::HasActions() const {
    const QuestsProgress& progress = Core::Player->QuestsProgress();
    for (int i = 0; i < progress.questsNumber(); ++i) {
        if (progress.IsQuestDone(i) && !progress.GetQuestTaken(i)) return true;
    }
    for (int chest = 0; chest < QuestsProgress::kChestCount; ++chest) {
        if (progress.IsChestDue(chest)) return true;
    }
    return false;
}

}  // namespace Zorvane
