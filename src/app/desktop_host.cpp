/*
 * Runs the game in a window until a quit is requested. A turn of the loop pumps window events,
 * waits out a minimised window, turns keys into touches and buttons, steps the engine, then draws
 * and presents. Input comes before the step, so a key pressed now acts in the same frame.
 */
#include "app/desktop_host.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/input.h"
#include "engine/system/clock.h"
#include "engine/system/window.h"

namespace Zorvane {
namespace {

using namespace std::chrono_literals;
using RealTime = std::chrono::steady_clock;

// A longer hitch slows the game down instead of letting it jump.
constexpr float kLongestFrame = 0.1f;
// The extra fingers take ids -10 to -14, clear of the stick's -2.
constexpr int kFirstExtraFinger = -10;

constexpr std::pair<const char*, Vec2> kStickKeys[] = {
    {"W", {0, 1}},  {"A", {-1, 0}},    {"S", {0, -1}},    {"D", {1, 0}},
    {"Up", {0, 1}}, {"Left", {-1, 0}}, {"Down", {0, -1}}, {"Right", {1, 0}},
};
constexpr std::pair<const char*, std::string_view> kButtonKeys[] = {
    {"Space", "Fire1"}, {"Q", "Action1"}, {"E", "Action2"}};

// While a text field wants the keys they all read as up, so typing neither steers nor throws, and
// a held key is let go.
bool IsSteering(const char* key) { return !Input::wantsText && Window::IsKeyDown(key); }

}  // namespace

DesktopHost::DesktopHost(EngineConfig config)
    : application(std::move(config)), window(application.GetEngine().OpenWindow("Zorvane")) {
    window.onFocusChanged.Subscribe(nullptr, [this](bool focused) { application.GetEngine().SetFocused(focused); });
}

void DesktopHost::Run() {
    auto frameStart = RealTime::now();
    while (!Device.quitRequested) {
        window.PumpEvents();
        WaitWhileMinimized();
        ApplyKeyboard();

        // Measured from start to start, so drawing and sleeping count in the next step. A gap of
        // 0.3 s is cut to 0.1 s.
        const auto previousStart = std::exchange(frameStart, RealTime::now());
        Clock::SetUtcTicks(Clock::TicksOfSystemClock());
        application.GetEngine().RunFrame(
            std::min(std::chrono::duration<float>(frameStart - previousStart).count(), kLongestFrame));
        Graphics::DrawFrame();
        window.Present();

        // A little short, so that a display of the same rate sets the pace.
        std::this_thread::sleep_until(frameStart + 980'000us / Device.targetFrameRate);
    }
}

void DesktopHost::WaitWhileMinimized() {
    if (!window.IsMinimized() || Device.runInBackground) return;
    application.GetEngine().SetPaused(true);
    // Events must still be pumped here, or neither a restore nor a quit would be noticed.
    while (window.IsMinimized() && !Device.quitRequested) {
        std::this_thread::sleep_for(100ms);
        window.PumpEvents();
    }
    // Set before the pause ends, so that whatever resumes sees the present time.
    Clock::SetUtcTicks(Clock::TicksOfSystemClock());
    application.GetEngine().SetPaused(false);
}

void DesktopHost::ApplyKeyboard() {
    Vec2 direction(0);
    for (const auto& [key, push] : kStickKeys) {
        if (IsSteering(key)) direction += push;
    }
    // Opposite keys cancel to zero, which has to be passed on too, since it lifts the finger.
    stick.Push(direction);

    for (const auto& [key, button] : kButtonKeys) Input::HoldButton(button, this, IsSteering(key));

    // Just outside the screen, where they press nothing.
    if (fiveFingersDown != Window::IsKeyDown("F5")) {
        // Runs only when the key changes, so a press gives five Began touches and its release five
        // Ended.
        fiveFingersDown = !fiveFingersDown;
        for (int i = 0; i < 5; ++i) {
            Input::ReportTouch(kFirstExtraFinger - i, fiveFingersDown ? TouchPhase::Began : TouchPhase::Ended,
                               Vec2(-1));
        }
    }
}

}  // namespace Zorvane
