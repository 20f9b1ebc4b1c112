#pragma once

#include <memory>
#include <string_view>

#include "engine/base/shutdown.h"
#include "match/character_stats.h"
#include "ui/match/match_reward.h"

namespace Zorvane {

// What an arena run earned, granted to the profile the moment the run ends. Many close the game then, in the moment
// before its rewards come up, so the rewards screen only shows what is already the player's.
struct RunReward {
    // The profile's experience before the run paid, for the level-up screen to fill from.
    struct ExpBefore {
        int level = 0;
        int exp = 0;
        int needed = 0;
    };

    // Pays the run that ends with the player's figures as they are now, and starts its save.
    static void Grant();
    // Adds the amounts to the profile, with the quests and achievements they count for, and starts its save. True when
    // a level was gained.
    static bool Pay(const MatchReward& amounts, std::string_view item, bool expShown);
    // The last run paid in this launch, if any.
    static const std::shared_ptr<const RunReward>& Last() { return last; }

    CharacterStats stats;  // as they were at the end: the clock goes on while the lobby loads
    MatchReward reward;
    ExpBefore expBefore;
    float goldBonus = 1;
    bool firstLevelUp = false;  // a newcomer, who is sure of a level and is shown only the way home
    bool levelUp = false;

private:
    static inline std::shared_ptr<const RunReward> last;
    static const AtShutdown forgetAtShutdown;
};

}  // namespace Zorvane
