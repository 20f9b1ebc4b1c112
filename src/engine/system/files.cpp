#include "engine/system/files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zorvane {
namespace {

namespace fs = std::filesystem;

std::atomic<void (*)(const fs::path&)> readStall = nullptr;

// Never a success, whatever the C library left in errno.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

class FileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int) const override { return "not a regular file"; }
};

class Descriptor {
public:
    explicit Descriptor(int file) : file(file) {}
    ~Descriptor() {
        if (file >= 0) ::close(file);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return file; }
    int Release() { return std::exchange(file, -1); }

private:
    int file;
};

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::error_code WriteThrough(const fs::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : LastError();
}

fs::path MakeUniqueFolder() {
    std::string pattern = fs::temp_directory_path() / "zorvane-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make a folder");
    return pattern;
}

}  // namespace

std::error_code make_error_code(FileError error) {
    static const FileCategory category;
    return {static_cast<int>(error), category};
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    std::string content = ReadFile(path, error);
    if (error) return std::nullopt;
    return content;
}

std::string ReadFile(const fs::path& path, std::error_code& error, size_t limit) {
    if (const auto stall = readStall.load()) stall(path);
    const Descriptor file(OpenRegularFile(path, O_RDONLY, error));
    if (file.Get() < 0) return {};
    std::string content;
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = LastError();
            return {};
        }
        if (count == 0) return content;
        if (static_cast<size_t>(count) > limit - content.size()) {
            error = std::make_error_code(std::errc::file_too_large);
            return {};
        }
        content.append(buffer, count);
    }
}

int OpenRegularFile(const fs::path& path, int flags, std::error_code& error) {
    error.clear();
    Descriptor file(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR));
    struct stat status {};
    if (file.Get() < 0 && errno == ENXIO) {
        error = FileError::not_a_regular_file;  // a pipe that nobody reads, or a device that is not there
        return -1;
    }
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0) {
        error = LastError();
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        error = FileError::not_a_regular_file;
        return -1;
    }
    ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    return file.Release();
}

std::error_code WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.string() + ".tmp";
    std::error_code error = WriteThrough(temporary, bytes);
    if (!error) fs::rename(temporary, path, error);
    if (error) std::remove(temporary.c_str());
    return error;
}

bool SetAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path spare;
    for (int number = 1; number == 1 || std::filesystem::exists(spare, error); ++number) {
        spare = path.string() + ".damaged" + std::to_string(number);
    }
    std::filesystem::rename(path, spare, error);
    return !error || error == std::errc::no_such_file_or_directory;
}

void SetReadStall(void (*stall)(const fs::path& path)) { readStall = stall; }

TemporaryFolder::TemporaryFolder() : path(MakeUniqueFolder()) {}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path); }

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << text;
}

}  // namespace Zorvane
