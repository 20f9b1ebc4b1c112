#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace Zorvane::Platform {

// An SQLite file. Values only ever reach a statement as bound parameters. Failures throw std::runtime_error.
class Database {
public:
    using Value = std::variant<int64_t, std::string>;

    // The file may have been edited by hand, so a cell can hold anything. What the game never stores, a NULL, a real
    // or a blob, reads as neither a number nor a text.
    struct Row {
        std::vector<std::variant<std::monostate, int64_t, std::string>> cells;

        std::optional<int64_t> Number(int column) const;
        // Null for a cell that holds no text.
        const std::string* Text(int column) const { return std::get_if<std::string>(&cells.at(column)); }
    };

    explicit Database(const std::filesystem::path& file);

    // False once the file was deleted or replaced, after which nothing that is written here is kept.
    bool IsInPlace() const;

    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
    // All of `work` takes effect, or none of it.
    void InTransaction(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::filesystem::path path;
    std::pair<uint64_t, uint64_t> opened;  // the file's device and number
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Zorvane::Platform
