#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/system/files.h"
#include "platform/embedded/embedded_services.h"

namespace Zorvane {

// The whole game: the engine, the outside services and the first scene. Its host runs the frames. Destroying it is an
// orderly quit. It holds the data folder from before anything in it is read or written until after the last write, and
// throws, naming the folder, when another running game holds it.
class Application {
public:
    explicit Application(EngineConfig config);
    ~Application();

    // The device's own clock, zone and locale, and a fresh seed. The data folder is left to the host.
    static EngineConfig ConfigOfThisDevice();

    Engine& GetEngine() { return *engine; }
    Platform::EmbeddedServices& Services() { return services; }

private:
    FolderLock lock;
    std::optional<Engine> engine;
    Platform::EmbeddedServices services;
};

}  // namespace Zorvane
