#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/quest_data.h"
#include "engine/scene/component.h"

namespace Zorvane {

struct QuestsProgress;

// Draws the daily quests and counts what a match reports towards them.
class QuestsManager : public Component {
public:
    static constexpr int QuestRefreshHours = 8;

    // How many quests of each point value a pack may be made of. Every set adds up to 200.
    static constexpr std::array kPointValues{20, 35, 45, 60};
    using PointSet = std::array<int, kPointValues.size()>;
    static constexpr PointSet setsTypes[] = {{3, 1, 1, 1}, {4, 0, 0, 2}, {2, 2, 2, 0}, {1, 0, 0, 3}, {0, 1, 1, 2}};

    // Draws a new pack when there is none, its time is up, or the catalogue no longer knows one of its quests.
    void UpdateDailyQuests(QuestsProgress& progress);
    // Until the pack's time is up; a clock set back shows no more than its whole time.
    static int64_t TicksUntilNextPack(const QuestsProgress& progress);
    // Before a match: the quests that must be done within one start again.
    void ResetOneGameQuests();

    // Neither records a change; the progress is saved with the next one.
    void Trigger(QuestType type, int64_t number);
    // For the quests that count different ids.
    void Trigger(QuestType type, int number, int id);

    // Something can be claimed.
    bool HasActions() const;

    // Quest ids of different kinds, for the player's level.
    static std::vector<int> getRandomPack();

private:
    static void resetQuests(QuestsProgress& progress);
};

}  // namespace Zorvane
