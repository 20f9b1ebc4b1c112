/*
 * Turns a run's time, kills and level into experience, then derives the soft currency and the ad
 * multiplier from it. The minimum for a newcomer is applied in between, so it counts for both.
 */
#include "ui/match/match_reward.h"

#include "data/game_data.h"
#include "engine/base/random.h"
#include "match/character_stats.h"

namespace Zorvane {
namespace {

constexpr int kShortestRunSeconds = 5;

int ExpFor(const CharacterStats& stats, const GameRewardData& rules, float expBonus) {
    const int seconds = TruncateToInt(stats.GameTime);
    // A run this short skips the formula, and the bonus with it.
    if (seconds < kShortestRunSeconds) return Random.Range(5, 20);

    const auto earned = [](int count, float each) { return TruncateToInt(each * static_cast<float>(count)); };
    // With a base of 100, a run without kills loses 20 here instead of gaining 0.
    const auto earnedOrFined = [&](int count, float each) {
        return count > 0 ? earned(count, each) : -rules.baseExpReward / 5;
    };
    const int sum = rules.baseExpReward + earnedOrFined(stats.Kills, rules.killsFactor) +
                    earnedOrFined(stats.Level, rules.levelFactor) + earned(seconds, rules.timeFactor);
    return RoundToInt(expBonus * static_cast<float>(sum));
}

int AdMultiplierFor(float exp, float usual) {
    // Against a usual 100, a run of 15 gives 10, 30 gives 6, 50 gives 4 and 80 gives 2.
    return exp < usual / 5 ? 10 : exp < usual / 3 ? 6 : exp < usual / 1.5f ? 4 : 2;
}

}  // namespace

MatchReward MatchReward::For(const CharacterStats& stats, const GameRewardData& rules, float goldBonus, float expBonus,
                             int firstLevelExp) {
    int exp = ExpFor(stats, rules, expBonus);
    // With 100 needed, 90 becomes 120 while 100 stays as it is. For anybody else `firstLevelExp`
    // is 0, which lifts a negative sum to 0.
    if (exp < firstLevelExp) exp = static_cast<int>(Scaled(firstLevelExp, 1.2f));
    // ExpFor has multiplied by `expBonus`; dividing by it again keeps that bonus out of the soft
    // currency, which has its own.
    return {.exp = exp,
            .soft = TruncateToInt(std::ceil(goldBonus * (rules.expToSoftFactor * static_cast<float>(exp) / expBonus))),
            .adMultiplier = AdMultiplierFor(static_cast<float>(exp), static_cast<float>(rules.baseExpReward))};
}

}  // namespace Zorvane
