#include "engine/system/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace Zorvane {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Never a success, whatever the C library left in errno.
std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

std::error_code WriteThrough(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : LastError();
}

std::filesystem::path MakeUniqueFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zorvane-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make a folder");
    return pattern;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    std::string content = ReadFile(path, error);
    if (error) return std::nullopt;
    return content;
}

std::string ReadFile(const std::filesystem::path& path, std::error_code& error, size_t limit) {
    error.clear();
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = LastError();
        return {};
    }
    std::string content;
    char buffer[16384];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) {
        if (count > limit - content.size()) {
            error = std::make_error_code(std::errc::file_too_large);
            return {};
        }
        content.append(buffer, count);
    }
    if (std::ferror(file.get())) {
        error = LastError();
        return {};
    }
    return content;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::error_code error = WriteThrough(temporary, bytes);
    if (!error) std::filesystem::rename(temporary, path, error);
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

TemporaryFolder::TemporaryFolder() : path(MakeUniqueFolder()) {}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path); }

void TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << text;
}

}  // namespace Zorvane
