/*
 * Collects events as JSON lines in memory and appends them to a file in batches. Write adds a
 * line, opens the file to learn its size, and then waits, flushes or starts a new file. Flush
 * checks that the path still leads to the open file, writes the batch, and cuts off a line that
 * got there only in part. After a failed write the file is closed, so that the next open measures
 * it afresh.
 */
#include "platform/embedded/journal.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

namespace Zorvane::Platform {
namespace {

constexpr size_t kFullBytes = 1 << 20;
constexpr size_t kBufferBytes = 8192;

// How many of the bytes the file took.
size_t WriteAll(int file, std::string_view bytes) {
    size_t taken = 0;
    while (taken < bytes.size()) {
        const ssize_t written = ::write(file, bytes.data() + taken, bytes.size() - taken);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        // A write may take fewer bytes than it was given, so the loop goes on from where it
        // stopped.
        taken += written;
    }
    return taken;
}

}  // namespace

Journal::Journal(std::string_view name) : path((Device.dataDir / name).concat(".jsonl")) {}

// Up to 8191 bytes of lines can still be waiting in memory here.
Journal::~Journal() {
    Flush();
    close();
}

bool Journal::open() {
    if (file >= 0) return true;
    std::error_code error;
    file = OpenOwnFile(path, O_WRONLY | O_APPEND, error);
    const off_t end = file < 0 ? -1 : ::lseek(file, 0, SEEK_END);
    if (end < 0) {
        // Read errno before close() runs, which may overwrite it.
        if (!error) error = {errno, std::generic_category()};
        close();
    }
    size = std::max<off_t>(end, 0);
    if (error && !complained) {
        complained = true;
        Log::Error("Cannot keep events in {}, so they are dropped: {}", path.filename().string(), error.message());
    }
    return file >= 0;
}

void Journal::close() {
    if (file >= 0) ::close(file);
    file = -1;
}

void Journal::Write(std::string_view event, const nlohmann::json& parameters) {
    const nlohmann::json line{{"time", (Clock::UtcTicks() - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond},
                              {"event", event},
                              {"parameters", parameters}};
    // Bytes that are not UTF-8 are replaced; by default dump() would throw on them.
    pending += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    pending += '\n';
    if (!open()) {
        pending.clear();  // nowhere to keep them
        return;
    }
    // The waiting lines count too: 1,048,000 bytes on disk and 600 waiting make 1,048,600, past
    // the limit of 1,048,576, so the file is flushed and renamed.
    if (size + pending.size() < kFullBytes) {
        if (pending.size() >= kBufferBytes) Flush();
        return;
    }
    if (!Flush()) return;
    close();
    std::error_code ignored;
    // If the rename fails, the next Write opens the same file, finds it full and tries again.
    std::filesystem::rename(path, std::filesystem::path(path).replace_extension(".1.jsonl"), ignored);
}

bool Journal::Flush() {
    if (pending.empty()) return true;
    if (!MayWrite(path)) close();
    // Once the file or its folder is deleted, the lines go to a new one instead of nowhere.
    if (file >= 0 && !StillNames(path, file)) close();
    if (!open()) {
        pending.clear();
        return false;
    }
    if (torn) pending.insert(0, 1, '\n');
    // The batch leaves memory whatever happens next, so lines that the disk refuses are not
    // written again.
    const std::string lines = std::exchange(pending, {});
    const size_t taken = WriteAll(file, lines);
    if (taken == lines.size()) {
        size += taken;
        torn = false;
        return true;
    }
    // A full disk takes a part of a line: that part goes again, so that no later line runs on from it.
    const size_t whole = taken == 0 ? 0 : lines.rfind('\n', taken - 1) + 1;
    // With two lines of 10 bytes and 14 bytes taken, the last newline is at 9, whole is 10, and
    // the 4 bytes after it are cut off. With no newline among them, npos + 1 wraps to 0 and the
    // whole batch is cut.
    torn = whole < taken && ::ftruncate(file, static_cast<off_t>(size + whole)) != 0;
    close();
    return false;
}

}  // namespace Zorvane::Platform
