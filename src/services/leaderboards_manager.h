#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "platform/backend.h"

namespace Zorvane {

// Reads the backend's leaderboards, and feeds them with kills that it counts on the device between uploads.
class LeaderboardsManager : public Component {
public:
    enum class Query { Top, AroundPlayer, Myself };

    // The load id comes back unchanged, so that a screen can drop answers to requests it has since replaced.
    using OnLoaded = std::function<void(const Platform::Leaderboard&, int loadId)>;
    // The error is null when nobody is logged in; that answer comes inside the call.
    using OnFailed = std::function<void(const Platform::BackendError*, int loadId)>;

    struct Loader {
        void operator()(OnLoaded success, OnFailed error, int loadId = 0) const;

        std::string_view statistic;
        Query query;
    };

    static constexpr Loader LoadKillsDailyTop{"KillsDaily", Query::Top};
    static constexpr Loader LoadKillsDailyMyself{"KillsDaily", Query::Myself};
    static constexpr Loader LoadKillsWeeklyTop{"KillsWeekly", Query::Top};
    static constexpr Loader LoadKillsWeeklyMyself{"KillsWeekly", Query::Myself};
    static constexpr Loader LoadKillsTotalTop{"Kills", Query::Top};
    static constexpr Loader LoadKillsTotalMyself{"Kills", Query::Myself};
    static constexpr Loader LoadMaxKillsDailyTop{"MaxKillsDaily", Query::Top};
    static constexpr Loader LoadMaxKillsDailyMyself{"MaxKillsDaily", Query::Myself};
    static constexpr Loader LoadMaxKillsWeeklyTop{"MaxKillsWeekly", Query::Top};
    static constexpr Loader LoadMaxKillsWeeklyMyself{"MaxKillsWeekly", Query::Myself};
    static constexpr Loader LoadMaxKillsTotalTop{"MaxKills", Query::Top};
    static constexpr Loader LoadMaxKillsTotalMyself{"MaxKills", Query::Myself};
    static constexpr Loader LoadScoreDailyTop{"BestScoreDaily", Query::Top};
    static constexpr Loader LoadScoreDailyMyself{"BestScoreDaily", Query::Myself};
    static constexpr Loader LoadScoreWeeklyTop{"BestScoreWeekly", Query::Top};
    static constexpr Loader LoadScoreWeeklyMyself{"BestScoreWeekly", Query::Myself};
    static constexpr Loader LoadScoreTotalTop{"BestScore", Query::Top};
    static constexpr Loader LoadScoreTotalMyself{"BestScore", Query::Myself};
    static constexpr Loader LoadPlayerLevelTotalTop{"PlayerLevel", Query::Top};
    static constexpr Loader LoadPlayerLevelTotalMyself{"PlayerLevel", Query::Myself};
    static constexpr Loader LoadLeaderboardTop = LoadKillsTotalTop;
    static constexpr Loader LoadLeaderboardAroundPlayer{"Kills", Query::AroundPlayer};
    static constexpr Loader LoadMyself = LoadKillsTotalMyself;

    // Counts one finished match.
    void UpdateBattleStatistics(int kills);
    // Uploads after more than 20 matches at most once a day, or when forced. The callback, if any, always runs once.
    void SaveStatistic(std::function<void()> callback, bool force);

private:
    void upload();
    void finishUpload();

    bool uploading = false;
    int bestMatchDuringUpload = 0;
    std::vector<std::function<void()>> waiting;
};

}  // namespace Zorvane
