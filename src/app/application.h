#pragma once

#include <optional>

#include "engine/engine.h"
#include "platform/embedded/embedded_services.h"

namespace Zorvane {

// The whole game: the engine, the outside services and the first scene. Its host runs the frames. Destroying it is an
// orderly quit.
class Application {
public:
    explicit Application(EngineConfig config);
    ~Application();

    // The device's own clock, zone and locale, and a fresh seed. The data folder is left to the host.
    static EngineConfig ConfigOfThisDevice();

    Engine& GetEngine() { return *engine; }
    Platform::EmbeddedServices& Services() { return services; }

private:
    std::optional<Engine> engine;
    Platform::EmbeddedServices services;
};

}  // namespace Zorvane
