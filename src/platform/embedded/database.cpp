/*
 * Opens one SQLite file and runs statements on it, with a failed statement ending in an exception.
 * The constructor opens the file itself first and notes its identity, and only then lets SQLite
 * open the same path. Run copies its rows out, so they outlive the statement. InTransaction wraps
 * work made of Run calls, and IsInPlace compares the path with the noted identity.
 */
#include "platform/embedded/database.h"

#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/system/files.h"

namespace Zorvane::Platform {

namespace {

// What SQLite keeps beside the file. It opens none of them through a link, but damage there would keep it from opening
// the database at all, and it would wait on a pipe.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

}  // namespace

Database::Database(const std::filesystem::path& file) : path(file), connection(nullptr, sqlite3_close) {
    // Made here, so that it and the files that SQLite keeps beside it are the owner's alone, and looked at here, since
    // SQLite would wait on a pipe.
    std::error_code error;
    const int checked = OpenOwnFile(file, O_RDWR, error);
    if (checked < 0) throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), error.message()));
    struct stat status {};
    ::fstat(checked, &status);
    ::close(checked);
    opened = {status.st_dev, status.st_ino};
    for (const char* suffix : kSideFiles) SetAsideDamage(std::filesystem::path(file).concat(suffix));

    StallBeforeReading(file);
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // SQLite usually hands back a handle even when opening fails. Owning it before the check lets
    // Check read the message from it and closes it when the constructor throws.
    connection.reset(handle);
    Check(result);
}

bool Database::IsInPlace() const {
    struct stat status {};
    // lstat does not follow links, so a symbolic link put at the path counts as a replacement too.
    return ::lstat(path.c_str(), &status) == 0 && std::pair<uint64_t, uint64_t>(status.st_dev, status.st_ino) == opened;
}

void Database::Check(int status) const {
    // SQLITE_DONE is the normal end of stepping. The message belongs to the connection's latest
    // call, so check a status before making another call.
    if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection.get()));
}

std::optional<int64_t> Database::Row::Number(int column) const {
    // A column the row does not have throws std::out_of_range, while a cell of another type gives
    // an empty result.
    const auto* number = std::get_if<int64_t>(&cells.at(column));
    return number ? std::optional(*number) : std::nullopt;
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    // The null tail pointer means that only the first statement in `sql` runs, so each statement
    // needs a Run of its own.
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    // SQLite counts parameters from 1, not 0.
    for (int index = 1; const Value& parameter : parameters) {
        const auto* text = std::get_if<std::string>(&parameter);
        // SQLITE_STATIC makes SQLite use the text without copying it. That holds because the
        // parameters live until Run returns, after the statement is finalized.
        Check(text ? sqlite3_bind_text64(statement, index++, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8)
                   : sqlite3_bind_int64(statement, index++, std::get<int64_t>(parameter)));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        auto& cells = rows.emplace_back().cells;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            switch (sqlite3_column_type(statement, column)) {
                case SQLITE_TEXT: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                    // The explicit length keeps a text whole even if it contains zero bytes.
                    cells.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
                    break;
                }
                case SQLITE_INTEGER:
                    cells.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
                    break;
                // An empty cell is still added, so that later columns keep their index.
                default: cells.emplace_back(); break;
            }
        }
    }
    // An error halfway through throws here, and the rows read so far are dropped.
    Check(status);
    return rows;
}

// SQLite does not nest BEGIN, so `work` must not call this again.
void Database::InTransaction(const std::function<void()>& work) {
    if (!MayWrite(path)) throw std::runtime_error(make_error_code(FileError::taken_over).message());
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // The result is ignored on purpose: SQLite may already have rolled back by itself, and a
        // second exception would hide the first.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Zorvane::Platform
