/*
 * Answers backend requests from a local SQLite database. Each request wraps its work in a lambda
 * for Serve, which runs it later from the mailbox, inside a transaction. The work returns the
 * answer as a second function, called once the transaction is committed, while an exception from
 * the work becomes the error callback. Login sets the player that the other work relies on. Record
 * writes uploaded statistics into boards by period, and Ranking reads them back.
 */
#include "platform/embedded/embedded_backend.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/json_input.h"
#include "engine/base/parse.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "engine/system/log.h"
#include "engine/system/resources.h"

namespace Zorvane::Platform {
namespace {

// Run in order at every opening, outside a transaction, since SQLite cannot switch to WAL within
// one. An existing table is left as it is, so a column added here does not reach databases already
// made. The primary key of `scores` allows one row per account, board and period, which Record's
// upsert depends on.
constexpr const char* kSchema[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, device TEXT UNIQUE NOT NULL,"
    " name TEXT NOT NULL DEFAULT '', country TEXT NOT NULL, last_login INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS user_data (account INTEGER, key TEXT, value TEXT, PRIMARY KEY (account, key))",
    "CREATE TABLE IF NOT EXISTS scores (account INTEGER, board TEXT, period INTEGER, value INTEGER,"
    " PRIMARY KEY (account, board, period))",
};

// Sixteen hexadecimal digits with leading zeros: account 26 becomes 000000000000001A.
std::string PlayerId(int64_t account) { return fmt::format("{:016X}", account); }

// A score as the leaderboards show it; nothing when the cell holds no number.
std::optional<int> Score(const Database::Row& row, int column) {
    const std::optional<int64_t> value = row.Number(column);
    if (!value) return std::nullopt;
    // Cells hold 64 bits, so a stored 3000000000 is shown as 2147483647 and does not wrap to a
    // negative score.
    return static_cast<int>(
        std::clamp<int64_t>(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(Mailbox& mailbox) : mailbox(mailbox) {
    const nlohmann::json listed = ParseJson(*Resources::Read("services/leaderboards.json"));
    for (const auto& [name, board] : listed.items()) {
        // A board without a "source" is fed by the statistic of its own name. "combine" and "span"
        // are required, and a missing one throws.
        boards[name] = {board.value("source", name), Parsed<Combine>(board.at("combine").get<std::string>()),
                        Parsed<Span>(board.at("span").get<std::string>())};
    }
}

void EmbeddedBackend::Serve(Request request, OnError error) {
    // Health is read when the request is made. A silent or failing backend never runs the work, so
    // nothing is stored for a request that ends in an error here.
    if (health == Health::silent)
        return mailbox.Post([=] { error({"The backend did not answer in time"}); }, kTimeoutSeconds);
    if (health == Health::fail) return mailbox.Post([=] { error({"The backend is unavailable"}); });

    mailbox.Post([=, this] {
        std::function<void()> answer;
        try {
            // A data folder deleted while the game runs is made again, and with it the database.
            if (!database || !database->IsInPlace()) OpenDatabase();
            // The work only prepares its answer. It must not call `success` itself, as the commit
            // can still fail.
            database->InTransaction([&] { answer = request(); });
        } catch (const std::exception& failure) {
            return error({fmt::format("The backend refused: {}", failure.what())});
        }
        // Called after the commit and outside the try, so an exception thrown by the caller's
        // callback is not reported as a backend error.
        answer();
    });
}

void EmbeddedBackend::OpenDatabase() {
    // Kept local until the whole schema has run. If a statement throws, `database` stays as it was
    // and the next request tries to open it again.
    Database opened(Device.dataDir / "backend.sqlite");
    for (const char* statement : kSchema) opened.Run(statement);
    database = std::move(opened);
}

int64_t EmbeddedBackend::Player() const {
    // Throwing, instead of returning 0, keeps rows from being written under an account that does
    // not exist.
    if (!IsLoggedIn()) throw std::runtime_error("nobody is logged in");
    return player;
}

void EmbeddedBackend::LoginWithDeviceId(std::string deviceId, OnSuccess<std::string> success, OnError error) {
    const auto login = [=, this] {
        // One statement covers both the first login and later ones: a known device hits the UNIQUE
        // constraint and has its country and login time updated. RETURNING gives the id in either
        // case.
        const auto rows = database->Run(
            "INSERT INTO accounts (device, country, last_login) VALUES (?1, ?2, ?3)"
            " ON CONFLICT (device) DO UPDATE SET country = ?2, last_login = ?3 RETURNING id",
            {deviceId, Device.CountryCode(), Clock::UtcTicks()});
        const std::optional<int64_t> account = rows.at(0).Number(0);
        if (!account) throw std::runtime_error("the account has no number");
        return [=, this] {
            // Set in the answer and not in the work, so a login whose commit fails leaves the
            // player unchanged.
            player = *account;
            success(PlayerId(player));
        };
    };
    Serve(login, error);
}

void EmbeddedBackend::GetUserData(std::string playerId, OnSuccess<UserData> success, OnError error) {
    const auto read = [=, this] {
        // Player() throws first if nobody is logged in, so this line covers both the missing login
        // and the foreign id.
        if (playerId != PlayerId(Player())) throw std::runtime_error("that is another player's data");
        UserData data;
        for (const auto& row : database->Run("SELECT key, value FROM user_data WHERE account = ?", {player})) {
            const std::string *key = row.Text(0), *value = row.Text(1);
            if (key && value) {
                data[*key] = *value;
            } else {
                Log::Error("The user data under {} is no text, and is left out", key ? *key : "a key that is no text");
            }
        }
        return std::bind_front(success, data);
    };
    Serve(read, error);
}

void EmbeddedBackend::UpdateUserData(UserData data, OnSuccess<> success, OnError error) {
    const auto update = [=, this] {
        // Keys missing from `data` keep their stored values. All pairs share Serve's transaction,
        // so an update is never half stored.
        for (const auto& [key, value] : data)
            database->Run("REPLACE INTO user_data VALUES (?, ?, ?)", {Player(), key, value});
        return success;
    };
    Serve(update, error);
}

void EmbeddedBackend::RemoveUserData(std::vector<std::string> keys, OnSuccess<> success, OnError error) {
    const auto remove = [=, this] {
        // Deleting a key that is not stored changes nothing and still counts as success.
        for (const auto& key : keys)
            database->Run("DELETE FROM user_data WHERE account = ? AND key = ?", {Player(), key});
        return success;
    };
    Serve(remove, error);
}

void EmbeddedBackend::UpdateDisplayName(std::string name, OnSuccess<> success, OnError error) {
    const auto rename = [=, this] {
        database->Run("UPDATE accounts SET name = ? WHERE id = ?", {name, Player()});
        return success;
    };
    Serve(rename, error);
}

void EmbeddedBackend::GetTime(OnSuccess<int64_t> success, OnError error) {
    // The clock is read when the request is served, not when it is made. No login is needed.
    Serve([=] { return std::bind_front(success, Clock::UtcTicks()); }, error);
}

void EmbeddedBackend::UpdateStatistics(std::vector<Statistic> updates, OnSuccess<> success, OnError error) {
    const auto update = [=, this] {
        for (const Statistic& statistic : updates) {
            for (const auto& [name, board] : boards) {
                // One statistic can feed several boards, such as a daily and a weekly one. A name
                // that feeds no board is skipped without an error.
                if (board.source == statistic.name) Record(name, statistic.value);
            }
        }
        return success;
    };
    Serve(update, error);
}

// Day 0 of the tick count is a Monday, so weeks begin on Mondays.
int64_t EmbeddedBackend::CurrentPeriod(const std::string& board) const {
    const auto found = boards.find(board);
    if (found == boards.end()) throw std::runtime_error("there is no such statistic");
    const int64_t day = Clock::UtcTicks() / Clock::kTicksPerDay;
    // Days 7 to 13 all give week 1, and day 14 starts week 2. Nothing is reset when a period ends:
    // the number changes, and scores of the old one stay stored but are no longer read. All-time
    // boards stay in period 0.
    return found->second.span == Span::Day ? day : found->second.span == Span::Week ? day / 7 : 0;
}

void EmbeddedBackend::Record(const std::string& board, int value) {
    // The first score of a period is inserted as it is. After that, with 40 stored and 5 uploaded,
    // Sum gives 45, Max keeps 40 and Last takes 5. The SQL compares the enumerators' names, so
    // renaming one means changing it here too. Sums stop at the largest int.
    database->Run(
        "INSERT INTO scores VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE"
        " SET value = CASE ?5 WHEN 'Sum' THEN min(value + ?4, 2147483647) WHEN 'Max' THEN max(value, ?4) ELSE ?4 END",
        {Player(), board, CurrentPeriod(board), value, std::string(EnumName(boards.at(board).combine))});
}

Leaderboard EmbeddedBackend::Ranking(const std::string& board) {
    Leaderboard ranking;
    // Equal scores are ordered by account id, so the ranking is the same on every read.
    for (const auto& row :
         database->Run("SELECT id, name, value, last_login, country FROM scores JOIN accounts ON account = id"
                       " WHERE board = ? AND period = ? ORDER BY value DESC, id",
                       {board, CurrentPeriod(board)})) {
        const std::optional<int64_t> account = row.Number(0), lastLogin = row.Number(3);
        const std::optional<int> value = Score(row, 2);
        const std::string *name = row.Text(1), *country = row.Text(4);
        if (!account || !value || !lastLogin || !name || !country) {
            Log::Error("A score on {} or its account is not as stored, and is left out", board);
            continue;
        }
        // The position is the number of entries already accepted, so a row left out above leaves
        // no gap.
        LeaderboardEntry entry{PlayerId(*account), *name,   static_cast<int>(ranking.size()), *value,
                               *lastLogin,         *country};
        // Period 0 selects the all-time boards, so these statistics carry board names, not the
        // names they were uploaded under.
        for (const auto& score :
             database->Run("SELECT board, value FROM scores WHERE account = ? AND period = 0", {*account})) {
            const std::string* statistic = score.Text(0);
            const std::optional<int> statisticValue = Score(score, 1);
            if (statistic && statisticValue) {
                entry.statistics.push_back({*statistic, *statisticValue});
            } else {
                Log::Error("A score of player {} is not as stored, and is left out", entry.playerId);
            }
        }
        ranking.push_back(std::move(entry));
    }
    return ranking;
}

void EmbeddedBackend::GetLeaderboard(std::string statistic, int count, OnSuccess<Leaderboard> success, OnError error) {
    const auto read = [=, this] {
        // Called only for its exception when nobody is logged in.
        Player();
        Leaderboard ranking = Ranking(statistic);
        if (std::ssize(ranking) > count) ranking.resize(count);
        return std::bind_front(success, ranking);
    };
    Serve(read, error);
}

void EmbeddedBackend::GetLeaderboardAroundPlayer(std::string statistic, int count, OnSuccess<Leaderboard> success,
                                                 OnError error) {
    const auto read = [=, this] {
        Leaderboard ranking = Ranking(statistic);
        const auto own = std::ranges::find(ranking, PlayerId(Player()), &LeaderboardEntry::playerId);
        // The window starts half of `count` above the player: position 10 with a count of 5 keeps
        // 8 to 12, and position 1 keeps 0 to 4. Near the end of the ranking it holds fewer. For a
        // player without a score it lies wholly below 0, which leaves the result empty.
        const int first = own == ranking.end() ? -count : std::max(0, own->position - count / 2);
        std::erase_if(ranking,
                      [&](const auto& entry) { return entry.position < first || entry.position >= first + count; });
        return std::bind_front(success, ranking);
    };
    Serve(read, error);
}

}  // namespace Zorvane::Platform
