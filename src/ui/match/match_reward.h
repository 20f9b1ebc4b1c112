#pragma once

namespace Zorvane {

struct CharacterStats;
struct GameRewardData;

// What a run through a world earns.
struct MatchReward {
    // The equipment's two bonuses are multipliers. `firstLevelExp` is what a newcomer needs for their first level,
    // which they are sure to get; it is 0 for anybody else.
    static MatchReward For(const CharacterStats& stats, const GameRewardData& rules, float goldBonus, float expBonus,
                           int firstLevelExp);

    MatchReward Times(int factor) const { return {exp * factor, soft * factor, portalCrystals * factor, adMultiplier}; }

    int exp = 0;
    int soft = 0;
    int portalCrystals = 0;
    int adMultiplier = 1;  // the poorer the run, the more an ad makes of it
};

}  // namespace Zorvane
