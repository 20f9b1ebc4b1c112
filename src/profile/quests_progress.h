#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Zorvane {

enum class QuestType;
struct DailyQuestData;

// The current pack of daily quests. Quests are addressed by their place in it; nothing here records a change.
struct QuestsProgress {
    // The stars at which each chest opens. The pack's stars are counted against the last.
    static constexpr std::array kStarsForChest{40, 120, 200};
    static constexpr int kChestCount = kStarsForChest.size();

    struct Entry {
        int id = 0;
        int64_t number = 0;
        bool taken = false;
        std::vector<int64_t> distinctValues;
    };

    std::vector<Entry> entries;
    std::vector<int> takenCases;  // the chests, from 0
    int64_t startTime = 0;        // server time

    // For each quest, from the catalogue. Not saved: they are filled whenever the lobby is entered.
    std::vector<QuestType> types;
    std::vector<int64_t> targetNumbers;

    void reset();
    void Add(int questId) { entries.push_back({questId}); }
    int questsNumber() const { return static_cast<int>(entries.size()); }

    // Null for a quest that the catalogue lacks, which is never done and worth nothing.
    const DailyQuestData* GetQuest(int index) const;
    int GetQuestId(int index) const { return entries.at(index).id; }
    int64_t GetQuestNumber(int index) const { return entries.at(index).number; }
    bool GetQuestTaken(int index) const { return entries.at(index).taken; }
    void SetNumber(int index, int64_t number) { entries.at(index).number = number; }
    void SetTaken(int index, bool taken) { entries.at(index).taken = taken; }
    // For a quest that counts different things.
    void AddVal(int index, int64_t value);
    bool IsQuestDone(int index) const;

    // In points: of the whole pack, and of the quests whose reward has been taken.
    int TotalProgress() const;
    int Progress() const;
    bool IsChestTaken(int chest) const;
    // Earned, and not taken yet: what the quests screen lights and the lobby marks.
    bool IsChestDue(int chest) const;
};

}  // namespace Zorvane
