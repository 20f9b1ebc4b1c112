#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvane {

struct Reward;

// The spells that the player has cast, by their `stringId`. Kills raise a spell's level, and each level has a reward.
struct SpellBook {
    struct Entry {
        std::string id;
        int64_t kills = 0;
        int rewardsTaken = 0;
    };

    std::vector<Entry> entries;

    // These two happen in a match and record no change.
    void UnlockSpell(std::string_view spellId);
    void AddKill(std::string_view spellId);

    bool IsUnlocked(std::string_view spellId) const;
    int64_t GetKills(std::string_view spellId) const;
    // From 0 to 3.
    int GetCurrentLevel(std::string_view spellId) const;
    // The last level's, once that is reached.
    int64_t GetKillsForNextLevel(std::string_view spellId) const;
    int64_t GetKillsBeforeLevelUp(std::string_view spellId) const;

    int GetTakenRewards(std::string_view spellId) const;
    static Reward GetLevelUpReward(std::string_view spellId);
    // The caller checks that one is due.
    void TakeReward(std::string_view spellId, int multiplier);
};

}  // namespace Zorvane
