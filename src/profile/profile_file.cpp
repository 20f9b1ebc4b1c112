#include "profile/profile_file.h"

#include "core/build_settings.h"
#include "core/string_cipher.h"
#include "engine/base/json_input.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/worker.h"
#include "profile/player_data.h"

namespace Zorvane {
namespace {

namespace fs = std::filesystem;

constexpr double kSecondsBeforeRetry = 5;

}  // namespace

// A read may never return (a stuck disk, or a pipe in the file's place), so the reader owns what it fills. Deciphering
// and parsing a large file take long too, and happen there as well.
struct ProfileFile::ThreadLoader {
    struct Result {
        std::unique_ptr<PlayerData> profile;
        std::error_code error;
        std::string failure;  // of a file that was read but made no sense
    };
    explicit ThreadLoader(Parse parse)
        : _thread{[path = Path(), passPhrase = BuildSettings::Get().savePassPhrase, parse = std::move(parse),
                   stored = stored] {
                      const std::string text = ReadFile(path, stored->error, kMostBytesToRead);
                      if (stored->error || text.empty()) return;
                      try {
                          auto profile = std::make_unique<PlayerData>();
                          parse(StringCipher::Decrypt(text, passPhrase), *profile);
                          stored->profile = std::move(profile);
                      } catch (const std::exception& error) {
                          stored->failure = error.what();
                      }
                  },
                  Worker::Ending::MayHang} {}

    const std::shared_ptr<Result> stored = std::make_shared<Result>();
    Worker _thread;
};

// The worker comes last: it starts after the fields that it uses, and is joined before they go.
struct ProfileFile::ThreadSaver {
    std::string text;
    uint64_t number;
    std::string passPhrase = BuildSettings::Get().savePassPhrase;
    fs::path path = Path();
    std::error_code error{};
    std::string failure{};  // of the cipher
    Worker _thread{[this] {
        try {
            error = WriteFileAtomically(path, StringCipher::Encrypt(text, passPhrase));
        } catch (const std::exception& cipherError) {
            failure = cipherError.what();
        }
    }};
};

std::string ProfileFile::Unreadable(std::string_view json) {
    // The same bounds as the reader's: the parser's depth, and the bytes that the reader reads of the file.
    if (JsonDepth(json) > kDeepestJson) return fmt::format("it would nest deeper than {} levels", kDeepestJson);
    if (StringCipher::EncryptedSize(json.size()) > kMostBytesToRead) {
        return fmt::format("it would hold more than {} bytes", kMostBytesToRead);
    }
    return {};
}

ProfileFile::ProfileFile() = default;
ProfileFile::~ProfileFile() = default;

fs::path ProfileFile::Path() { return Device.dataDir / "zodidi"; }

void ProfileFile::StartReading(Parse parse) {
    Close();
    try {
        loader = std::make_unique<ThreadLoader>(std::move(parse));
    } catch (const std::system_error& error) {
        Log::Error("Cannot read the profile: {}", error.what());
    }
}

bool ProfileFile::IsReading() const { return loader && loader->_thread.IsRunning(); }

bool ProfileFile::FinishReading(const std::function<void(PlayerData& stored)>& adopt) {
    if (!loader) return false;
    const std::shared_ptr<ThreadLoader::Result> stored = std::exchange(loader, nullptr)->stored;
    const bool tooLarge = stored->error == std::errc::file_too_large, damage = IsDamage(stored->error);
    if (stored->error && !tooLarge && !damage && stored->error != std::errc::no_such_file_or_directory) {
        // What could not be read may still be the player's: it stays as it is, and nothing takes its place.
        Log::Error("Cannot read the profile, so nothing is saved until the game is started again: {}",
                   stored->error.message());
        return false;
    }
    open = true;
    if (tooLarge) stored->failure = fmt::format("it holds more than {} bytes", kMostBytesToRead);
    if (damage) stored->failure = fmt::format("it is {}", stored->error.message());
    if (!stored->failure.empty()) {
        Log::Error("Cannot read the profile, so it is kept under another name: {}", stored->failure);
        damaged = !SetAside(Path());
        return false;
    }
    if (!stored->profile) return false;
    adopt(*stored->profile);
    return true;
}

bool ProfileFile::IsReadyToWrite() const { return open && !saver && Clock::PreciseTime() >= retryTime; }

uint64_t ProfileFile::StartWriting(std::string text) {
    if (!open || saver) return 0;
    if (text == written) return started;
    if (std::string problem = Unreadable(text); !problem.empty()) {
        // No launch could read it; the last save, which one can, is worth more than this one.
        failure = fmt::format("{}, more than a launch reads, so the last save is kept", problem);
        failureCode = std::make_error_code(std::errc::file_too_large);
        return 0;
    }
    // Asked here rather than by the writer alone, so that the main thread is the one to tell.
    if (!MayWrite(Path())) {
        failureCode = FileError::taken_over;
        failure = failureCode.message();
        return 0;
    }
    try {
        if (damaged && !SetAside(Path())) throw std::runtime_error("the damaged file cannot be moved away");
        damaged = false;
        saver = std::make_unique<ThreadSaver>(text, started + 1);
        written = std::move(text);
        return ++started;
    } catch (const std::exception& error) {
        failure = error.what();
        failureCode = std::make_error_code(std::errc::io_error);
        return 0;
    }
}

bool ProfileFile::IsWriting() const { return saver && saver->_thread.IsRunning(); }

void ProfileFile::WaitForWriter() const {
    if (saver) saver->_thread.Wait();
}

bool ProfileFile::TakeFailure() {
    if (saver && !IsWriting()) {
        if (saver->error) failure = saver->error.message(), failureCode = saver->error;
        if (!saver->failure.empty()) failure = saver->failure, failureCode = std::make_error_code(std::errc::io_error);
        if (failure.empty()) {
            lastLoggedFailure.clear();
            landed = saver->number;
            failuresInARow = 0;
        }
        saver.reset();
    }
    if (failure.empty()) return false;
    if (failure != lastLoggedFailure) Log::Error("Cannot save the profile: {}", failure);
    lastLoggedFailure = std::exchange(failure, {});
    lastFailure = std::exchange(failureCode, {});
    ++failuresInARow;
    written.clear();
    retryTime = Clock::PreciseTime() + kSecondsBeforeRetry;
    return true;
}

void ProfileFile::Close() {
    WaitForWriter();
    TakeFailure();
    loader.reset();
    open = damaged = false;
    written.clear();
    retryTime = 0;
}

void ProfileFile::Delete() {
    Close();
    std::error_code error = MayWrite(Path()) ? std::error_code() : FileError::taken_over;
    if (!error) fs::remove(Path(), error);
    if (error) Log::Error("Cannot delete the profile: {}", error.message());
}

}  // namespace Zorvane
