#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include "app/desktop_host.h"
#include "engine/system/build_info.h"
#include "engine/system/window.h"

int main(int count, char** arguments) {
    using namespace Zorvane;
    // The game's few other threads are short-lived workers; an allocation arena of their own would keep what they once
    // needed, tens of megabytes, for the life of the process. Large buffers, such as a picture being decoded or a tune
    // being mixed, go back to the system as soon as they are freed.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    std::string dataDir;
    CLI::App command(
        "Zorvane: throw spells, outlast the arena.\n"
        "WASD or the arrows run, Space throws, Q and E use skills, Escape goes back.");
    command.set_version_flag("--version", fmt::format("Zorvane {}", BuildInfo::Version()));
    command.add_option("--data-dir", dataDir, "Where the profile and settings are kept");
    CLI11_PARSE(command, count, arguments);

    try {
        EngineConfig config = Application::ConfigOfThisDevice();
        config.device.dataDir = dataDir.empty() ? Window::UserDataFolder("zorvane") : std::filesystem::path(dataDir);
        config.sound = SoundOutput::SoundCard;
        DesktopHost(std::move(config)).Run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zorvane: {}\n", failure.what());
        return 1;
    }
}
