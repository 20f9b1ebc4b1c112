#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/system/files.h"

namespace Zorvane {
namespace {

// True when every command succeeded. Blank lines and those that begin with # are passed over.
bool Play(EngineConfig config, std::istream& script) {
    Driver driver(std::move(config));
    bool succeeded = true;
    for (std::string line; std::getline(script, line);) {
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        const nlohmann::json answer = driver.Execute(line);
        succeeded &= answer["ok"].get<bool>();
        std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    }
    return succeeded;
}

}  // namespace
}  // namespace Zorvane

int main(int count, char** arguments) {
    using namespace Zorvane;
    // The game's few other threads are short-lived workers; an allocation arena of their own would keep what they once
    // needed, tens of megabytes, for the life of the process. Large buffers, such as a picture being decoded or a tune
    // being mixed, go back to the system as soon as they are freed.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    EngineConfig config = Application::ConfigOfThisDevice();
    config.device.locale = "en";
    config.seed = 1;
    std::pair<int, int> size{1280, 720};
    std::string dataDir;
    std::string scriptFile;

    CLI::App command("Plays Zorvane with no window: one command a line in, one line of JSON out. See docs/driver.md.");
    command.add_option("--data-dir", dataDir, "Where the profile is kept; by default a folder that is thrown away");
    command.add_option("--seed", config.seed, "The same seed and commands give the same match");
    command.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(64, 8192));
    command.add_option("--locale", config.device.locale, "The device's locale, such as de or pt_BR");
    command.add_option("script", scriptFile, "The commands; by default standard input")->check(CLI::ExistingFile);
    CLI11_PARSE(command, count, arguments);

    try {
        const TemporaryFolder scratch;
        config.device.dataDir = dataDir.empty() ? scratch.path : std::filesystem::path(dataDir);
        config.device.screenSize = {size.first, size.second};
        std::ifstream file(scriptFile);
        return Play(std::move(config), scriptFile.empty() ? std::cin : file) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zorvane-drive: {}\n", failure.what());
        return 1;
    }
}
