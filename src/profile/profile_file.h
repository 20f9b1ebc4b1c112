#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace Zorvane {

class PlayerData;

// The enciphered file that holds the profile, read and written on workers. Nothing that is on disk gets lost: writing
// is refused until the file has been read, and for good when it could not be; a file that made no sense is set aside
// before it is replaced, and a write lands whole or not at all.
class ProfileFile {
public:
    // The largest profile that the game can make, enciphered, as the profile tests measure it from the catalogue:
    // every list as long as it is read, and every number as wide as a 64-bit one.
    static constexpr size_t kLargestProfileBytes = 1'400'000;
    // A file larger than this is no profile, and is set aside unread. The room above the largest is for what a newer
    // build may add; the limit keeps every save, which serializes on the main thread, well within a frame.
    static constexpr size_t kMostBytesToRead = kLargestProfileBytes / 10 * 11;

    // Why a launch would set aside the file that this profile text makes, or empty when it would read it. What the
    // game takes from outside and all that it writes are held to this, so that it never writes what it cannot read.
    static std::string Unreadable(std::string_view json);

    ProfileFile();
    ~ProfileFile();

    static std::filesystem::path Path();

    // Reads and deciphers the file on a worker, which then has `parse` fill a fresh profile from the text, so that no
    // frame waits for a large one. `parse` throws for text that makes no sense; it runs on the worker, and so may touch
    // nothing but its arguments.
    using Parse = std::function<void(std::string_view json, PlayerData& stored)>;
    void StartReading(Parse parse);
    bool IsReading() const;
    // Once the reading has ended: hands the profile that was read to `adopt`, and opens the file for writing, unless it
    // could not be read. False when there was no profile in it.
    bool FinishReading(const std::function<void(PlayerData& stored)>& adopt);

    // Open, idle and not in the pause that follows a failure.
    bool IsReadyToWrite() const;
    // Does nothing while the file is closed or being written, or when it holds that text already. The text is
    // enciphered on the writer. A text that is `Unreadable` fails to be written, and the file stays as it was.
    // Returns the number of the write that holds the text, the one just started or the last when it held the same
    // text, or 0 when none does. Writes are numbered from 1 in the order they start, and one ends before the next.
    uint64_t StartWriting(std::string text);
    bool IsWriting() const;
    void WaitForWriter() const;
    // True once for each write that has failed.
    bool TakeFailure();
    // The number of the last write that landed, as `TakeFailure` has seen: 0 before the first.
    uint64_t LastLanded() const { return landed; }
    // How many writes have failed since the last one landed, and why the last of them failed.
    int FailuresInARow() const { return failuresInARow; }
    std::error_code LastFailure() const { return lastFailure; }

    // Both wait for the writer but not for a reader, and refuse writes until the file has been read again.
    void Close();
    void Delete();

private:
    struct ThreadLoader;
    struct ThreadSaver;

    std::unique_ptr<ThreadLoader> loader;
    std::unique_ptr<ThreadSaver> saver;
    bool open = false;
    bool damaged = false;  // and still in the way
    std::string written;
    std::string failure;  // of the last write, until it is taken
    std::error_code failureCode;
    std::string lastLoggedFailure;
    double retryTime = 0;
    uint64_t started = 0;
    uint64_t landed = 0;
    int failuresInARow = 0;
    std::error_code lastFailure;
};

}  // namespace Zorvane
