/*
 * Brings the game up in the order of the members, folder lock, engine, services, and then loads
 * the first scene; the destructor ends the engine ahead of the rest.
 */
#include "app/application.h"

#include <ctime>
#include <random>

#include "core/scenes_loader.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"
#include "engine/system/window.h"
#include "services/analytics.h"

namespace Zorvane {

// The lock must be initialised first: it reads the folder from config, which the engine's
// initialiser then moves away.
Application::Application(EngineConfig config)
    : lock(config.device.dataDir), engine(std::move(config)), services(*engine) {
    AppMetricaActivator::Activate();
    Scene::Load(ScenesLoader::First);
}

// The game may still call the services while it is taken down.
Application::~Application() { engine.reset(); }

EngineConfig Application::ConfigOfThisDevice() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.device = {.locale = Window::SystemLocale()},
            .seed = std::random_device()(),
            .utcTicks = Clock::TicksOfSystemClock(),
            .utcOffsetSeconds = static_cast<int>(local.tm_gmtoff)};
}

}  // namespace Zorvane
