/*
 * Plain records for quests: a kind, a number to reach and a reward, to which daily quests add a
 * range of levels and points.
 */
#pragma once

#include <vector>

#include "data/reward.h"

namespace Zorvane {

// The numbers are stored, so new kinds go at the end.
enum class QuestType {
    q_make_n_throws,
    q_make_n_hits,
    q_make_n_kills,
    q_reach_level,
    q_play_n_games,
    q_earn_coins_in_game,
    q_be_alive_n_seconds,
    q_kill_in_the_first_n_seconds,
    q_run_n_meters,
    q_kill_with_n_different_weapons,
    q_kill_by_poison,
    q_be_alive_after_poison,
    q_get_n_lives,
    q_get_n_doublekills,
    q_get_n_triplekills,
    q_get_n_butchers,
    q_get_n_bullseye,
    q_collect_n_bottles,
    q_get_n_megakills,
};

struct QuestData {
    int id = 0;
    QuestType questType{};
    // What it counts depends on `questType`: throws, seconds or metres, for instance.
    int targetNumber = 0;
    Reward reward;
};

// Copying one into a plain `QuestData` drops the levels and points, so pass it by reference or
// pointer.
struct DailyQuestData : QuestData {
    static constexpr int kNoMaxLevel = 1000;

    int minLevel = 0, maxLevel = 0;
    int progressPoints = 0;  // 20, 35, 45 or 60
};

struct DailyQuestsData {
    std::vector<DailyQuestData> QuestsDaily;
};

}  // namespace Zorvane
