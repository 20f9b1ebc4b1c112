/*
 * Sets up the engine's parts, drives them frame by frame and takes them down again. A frame moves
 * the clocks, hands out input and outside answers, runs the game unless it is covered, and then
 * ends the scene's frame and lays out the canvases. The game's share is physics in fixed steps,
 * then routines, then the frame, animate and late phases.
 */
#include "engine/engine.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/base/shutdown.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/portraits.h"
#include "engine/scene/markup.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/system/build_info.h"
#include "engine/system/clock.h"
#include "engine/system/device_settings.h"
#include "engine/system/files.h"
#include "engine/system/resources.h"
#include "engine/system/window.h"

namespace Zorvane {
namespace {

constexpr float kSettingsSavePeriod = 1;

void TellRunningComponents(void (Component::*hook)(bool), bool value) {
    for (Component* component : Scene::FindAll<Component>()) {
        if (component->IsRunning()) (component->*hook)(value);
    }
}

}  // namespace

Engine::Engine(EngineConfig config) {
    Device = std::move(config.device);
    Clock::now = {.utcTicks = config.utcTicks, .utcOffsetSeconds = config.utcOffsetSeconds};
    Random = RandomStream(config.seed);

    // The folder has to exist, and leftovers of broken writes be gone, before the settings in it
    // are opened.
    CreateFolder(Device.dataDir);
    RemoveUnfinishedWrites(Device.dataDir);
    DeviceSettings::Open(Device.dataDir / "settings.json");

    config.extraContent.push_back(BuildInfo::SourceDir() / "content");
    config.extraContent.push_back(BuildInfo::BuildDir() / "art");
    Resources::SetRoots(std::move(config.extraContent));
    Markup::LoadKits();
    DeclarePortraits();
    physics = std::make_unique<PhysicsWorld>();
    Speakers::Open(config.sound);
}

Engine::~Engine() {
    // The scene goes first, while physics, window and speakers still exist for its components.
    Scene::DestroyEverything();
    Speakers::Close();
    AtShutdown::RunAll();
    // Comes last, so that settings changed during the teardown are written too.
    DeviceSettings::Save();
}

void Engine::RunFrame(float dt) {
    // The key that closes a service's screen must not reach the game in the same frame.
    const bool gameRuns = !covered;
    // The wall clock goes on while the game is covered; game time and the frame count stand still.
    Clock::now.utcTicks += std::llround(static_cast<double>(dt) * Clock::kTicksPerSecond);
    if (gameRuns) {
        Clock::now.time += dt;
        Clock::now.frameTime = dt;
        ++Clock::now.frame;
    }

    Input::BeginFrame();
    Canvases::DispatchInput();
    onOutsideAnswers.Raise(dt);
    if (gameRuns) RunGame(dt);
    Scene::EndFrame();
    Canvases::UpdateLayout();

    if ((timeSinceSettingsSave += dt) >= kSettingsSavePeriod) {
        timeSinceSettingsSave = 0;
        DeviceSettings::Save();
    }
}

void Engine::RunGame(float dt) {
    RunDueSteps(dt);

    Scheduler::ResumeDueRoutines();

    Scheduler::StartNewComponents();
    Scheduler::Run(Phase::Frame, dt);

    // Components created in the frame phase start here, before their first animate phase.
    Scheduler::StartNewComponents();
    Scheduler::Run(Phase::Animate, dt);
    Scheduler::Run(Phase::LateFrame, dt);
}

void Engine::RunDueSteps(float dt) {
    // What is left over waits for the next frame: two and a half steps of time run two steps, and
    // ShowBodies gets 0.5 at the end.
    for (unsimulatedTime += dt; unsimulatedTime >= Clock::kStep; unsimulatedTime -= Clock::kStep) {
        // The frame before left the bodies shown at a fraction, so this goes back to the full
        // value before step code runs.
        physics->ShowBodies(1);
        Scheduler::Run(Phase::Step, Clock::kStep);
        physics->Step(Clock::kStep);
    }
    physics->ShowBodies(static_cast<float>(unsimulatedTime / Clock::kStep));
}

Window& Engine::OpenWindow(std::string_view title) {
    window = std::make_unique<Window>(Window::Kind::OnScreen, title);
    return *window;
}

Screenshot Engine::TakeScreenshot() {
    if (!window) window = std::make_unique<Window>(Window::Kind::OffScreen, "");
    return Graphics::Capture();
}

void Engine::SetPaused(bool paused) {
    Speakers::SetPaused(paused);
    TellRunningComponents(&Component::OnPause, paused);
    // Saved at once, because a paused program may be ended without another frame.
    DeviceSettings::Save();
}

void Engine::SetCovered(bool value) {
    covered = value;
    SetPaused(value);
}

void Engine::SetFocused(bool focused) { TellRunningComponents(&Component::OnFocus, focused); }

}  // namespace Zorvane
