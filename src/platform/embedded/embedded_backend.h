/*
 * Holds what the requests share: the mailbox that delays them, the boards read at construction,
 * the logged-in player, and a database that is opened by the first request to need it. Player,
 * CurrentPeriod, Record and Ranking are for use inside work given to Serve, where the database is
 * open and a transaction is running.
 */
#pragma once

#include <optional>

#include "platform/backend.h"
#include "platform/embedded/database.h"
#include "platform/embedded/mailbox.h"

namespace Zorvane::Platform {

// Accounts, user data and leaderboards in an SQLite file in the data folder.
class EmbeddedBackend : public Backend {
public:
    // How long a request to a silent backend waits for its error.
    static constexpr float kTimeoutSeconds = 5;

    explicit EmbeddedBackend(Mailbox& mailbox);

    void LoginWithDeviceId(std::string deviceId, OnSuccess<std::string> success, OnError error) override;
    bool IsLoggedIn() const override { return player != 0; }
    void GetUserData(std::string playerId, OnSuccess<UserData> success, OnError error) override;
    void UpdateUserData(UserData data, OnSuccess<> success, OnError error) override;
    void RemoveUserData(std::vector<std::string> keys, OnSuccess<> success, OnError error) override;
    void UpdateDisplayName(std::string name, OnSuccess<> success, OnError error) override;
    void GetTime(OnSuccess<int64_t> success, OnError error) override;
    void UpdateStatistics(std::vector<Statistic> updates, OnSuccess<> success, OnError error) override;
    void GetLeaderboard(std::string statistic, int count, OnSuccess<Leaderboard> success, OnError error) override;
    void GetLeaderboardAroundPlayer(std::string statistic, int count, OnSuccess<Leaderboard> success,
                                    OnError error) override;

    Health health = Health::ok;

private:
    // Sum adds to the stored score, Max keeps the higher one and Last overwrites it.
    enum class Combine { Sum, Max, Last };
    enum class Span { Day, Week, AllTime };

    // A leaderboard, and the uploaded statistic that feeds it.
    struct Board {
        std::string source;
        Combine combine;
        Span span;
    };
    // Does a request's work and returns its answer.
    using Request = std::function<std::function<void()>()>;

    void Serve(Request request, OnError error);
    void OpenDatabase();
    int64_t Player() const;
    int64_t CurrentPeriod(const std::string& board) const;
    void Record(const std::string& board, int value);
    Leaderboard Ranking(const std::string& board);

    // Posted requests capture `this`, so the backend must still exist when the mailbox delivers
    // them.
    Mailbox& mailbox;
    std::map<std::string, Board> boards;
    // Empty until a request is served, and replaced when its file is gone.
    std::optional<Database> database;
    // 0 means that nobody is logged in. A later login replaces the number, and nothing sets it
    // back to 0.
    int64_t player = 0;
};

}  // namespace Zorvane::Platform
