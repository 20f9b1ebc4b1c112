#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Zorvane::Platform {

struct BackendError {
    std::string report;
};

using UserData = std::map<std::string, std::string>;

struct Statistic {
    std::string name;
    int value = 0;
};

struct LeaderboardEntry {
    std::string playerId;
    std::string displayName;
    int position = 0;  // from 0
    int value = 0;
    int64_t lastLoginTicks = 0;
    std::string countryCode;
    std::vector<Statistic> statistics;
};

using Leaderboard = std::vector<LeaderboardEntry>;

// Every request ends in exactly one of its two callbacks, in a later frame; one that gets no answer times out.
class Backend {
public:
    template <class... Result>
    using OnSuccess = std::function<void(const Result&...)>;
    using OnError = std::function<void(const BackendError&)>;

    virtual ~Backend() = default;

    // Creates the account on first use, and answers with the player's id.
    virtual void LoginWithDeviceId(std::string deviceId, OnSuccess<std::string> success, OnError error) = 0;
    virtual bool IsLoggedIn() const = 0;

    // These need a login, and reach no other player's data.
    virtual void GetUserData(std::string playerId, OnSuccess<UserData> success, OnError error) = 0;
    virtual void UpdateUserData(UserData data, OnSuccess<> success, OnError error) = 0;
    virtual void RemoveUserData(std::vector<std::string> keys, OnSuccess<> success, OnError error) = 0;
    virtual void UpdateDisplayName(std::string name, OnSuccess<> success, OnError error) = 0;
    virtual void GetTime(OnSuccess<int64_t> success, OnError error) = 0;
    virtual void UpdateStatistics(std::vector<Statistic> updates, OnSuccess<> success, OnError error) = 0;
    virtual void GetLeaderboard(std::string statistic, int count, OnSuccess<Leaderboard> success, OnError error) = 0;
    virtual void GetLeaderboardAroundPlayer(std::string statistic, int count, OnSuccess<Leaderboard> success,
                                            OnError error) = 0;
};

}  // namespace Zorvane::Platform
