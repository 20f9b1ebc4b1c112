#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Zorvane::Platform {

// Named events as JSON lines in the data folder, each of which gets there whole or not at all. A full file becomes
// "<name>.1.jsonl", in place of the one before. Anything but a regular file of the game's in its place is set aside,
// and a new file made; where none can be, the events are dropped. Main thread only.
class Journal {
public:
    explicit Journal(std::string_view name);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void Write(std::string_view event, const nlohmann::json& parameters);
    // Puts every line written so far on the disk. False when the disk did not take them all.
    bool Flush();

private:
    bool open();
    void close();

    std::filesystem::path path;
    int file = -1;
    size_t size = 0;          // on the disk, while the file is open
    std::string pending;      // whole lines
    bool torn = false;        // a part of a line could not be taken back, so the next begins on a line of its own
    bool complained = false;  // that the file cannot be opened: once is enough
};

}  // namespace Zorvane::Platform
