/*
 * Adds up match results in device settings, uploads them as leaderboard statistics, and loads
 * leaderboard pages. UpdateBattleStatistics counts a match and then asks SaveStatistic whether an
 * upload is due. Callers' callbacks wait in a queue that finishUpload empties, whether the upload
 * succeeded, failed or was not needed.
 */
#include "services/leaderboards_manager.h"

#include <algorithm>

#include "core/core.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "engine/system/log.h"
#include "platform/platform.h"
#include "profile/player_data.h"
#include "services/upload_stamp.h"

namespace Zorvane {
namespace {

using Platform::Services;

constexpr int kPageSize = 20;
// Compared with >, so the 21st match is the first that makes an upload due.
constexpr int kMatchesPerUpload = 20;

struct Counter {
    int Get() const { return DeviceSettings::GetInt(key); }
    void Set(int value) const { DeviceSettings::SetInt(key, value); }
    void Add(int value) const { Set(Get() + value); }

    std::string_view key;
};

constexpr Counter killsSum{"stat_killssum"};
constexpr Counter killsMax{"stat_killsmax"};
constexpr Counter gamesPlayed{"stat_gamesplayed"};
constexpr UploadStamp lastSaveDataOnServer{"iruwetnu47t67435353dddd", Clock::kTicksPerDay};

}  // namespace

void LeaderboardsManager::Loader::operator()(OnLoaded success, OnFailed error, int loadId) const {
    // Here the error handler gets a null failure, before this call returns, so it must not rely on
    // having a report.
    if (!Services.backend->IsLoggedIn()) return error(nullptr, loadId);
    const auto request =
        query == Query::Top ? &Platform::Backend::GetLeaderboard : &Platform::Backend::GetLeaderboardAroundPlayer;
    (Services.backend->*request)(
        std::string(statistic), query == Query::Myself ? 1 : kPageSize,
        [=](Platform::Leaderboard entries) {
            for (auto& entry : entries) {
                entry.displayName =
                    PlayerData::HeldName(entry.displayName, fmt::format("of player {}", entry.playerId));
            }
            success(entries, loadId);
        },
        [=](const Platform::BackendError& failure) { error(&failure, loadId); });
}

void LeaderboardsManager::UpdateBattleStatistics(int kills) {
    killsSum.Add(kills);
    killsMax.Set(std::max(killsMax.Get(), kills));
    gamesPlayed.Add(1);
    bestMatchDuringUpload = std::max(bestMatchDuringUpload, kills);
    SaveStatistic(nullptr, false);
}

// One upload at a time, or the same kills would be counted twice.
void LeaderboardsManager::SaveStatistic(std::function<void()> callback, bool force) {
    if (callback) waiting.push_back(std::move(callback));
    if (uploading) return;
    // A forced save skips both the match count and the daily limit, but still needs one finished
    // match.
    const bool due = gamesPlayed.Get() > kMatchesPerUpload && !lastSaveDataOnServer.IsRecent();
    if (Services.backend->IsLoggedIn() && (due || (force && gamesPlayed.Get() > 0))) {
        upload();
    } else {
        finishUpload();
    }
}

// Only what was sent is taken off the counters; matches that end meanwhile go up next time.
void LeaderboardsManager::upload() {
    const int sum = killsSum.Get();
    const int best = killsMax.Get();
    // If 30 kills were sent and matches with 4 and 7 end meanwhile, the sum goes from 41 to 11 and
    // the best becomes 7. A failure leaves counters and stamp alone, so everything is sent again
    // later.
    const auto succeeded = [this, sum, games = gamesPlayed.Get()] {
        killsSum.Add(-sum);
        killsMax.Set(bestMatchDuringUpload);
        gamesPlayed.Add(-games);
        lastSaveDataOnServer.Set(Clock::UtcTicks());
        finishUpload();
    };
    const auto failed = [this](const Platform::BackendError& error) {
        Log::Error("{}", error.report);
        finishUpload();
    };
    uploading = true;
    // Starts afresh with each upload, so on success it holds the best of the matches that were not
    // in it.
    bestMatchDuringUpload = 0;
    Services.backend->UpdateStatistics({{"Weapon", Core::Player->CurrentWeapon()},
                                        {"Kills", sum},
                                        {"KillsWeekly", sum},
                                        {"MaxKills", best},
                                        {"MaxKillsWeekly", best}},
                                       Guarded(this, succeeded), Guarded(this, failed));
}

void LeaderboardsManager::finishUpload() {
    uploading = false;
    // The flag is cleared and the queue emptied before the calls, so a callback may itself call
    // SaveStatistic and start another upload without disturbing this loop.
    for (const auto& callback : std::exchange(waiting, {})) callback();
}

}  // namespace Zorvane
