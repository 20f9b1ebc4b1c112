/*
 * Turns one line of text into an action on the running game and answers with JSON. Execute finds
 * the row of kCommands whose usage starts with the line's first word, checks the word count and
 * runs the row's function; an exception on the way becomes the error answer. Game time passes in
 * RunFrame alone, and whatever needs time, from Run and RunUntil to Tap and Dismiss, goes through
 * it. Stick and Hold set what later frames will see and run no frame themselves. Tap and Hold draw
 * their finger numbers from one counter, so a tap can't lift a held button.
 */
#include "drive/driver.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include <nlohmann/json.hpp>

#include "drive/autoplay.h"
#include "drive/observer.h"
#include "engine/base/parse.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/system/clock.h"
#include "engine/system/worker.h"

namespace Zorvane {
namespace {

using nlohmann::json;

enum class Switch { on, off };
enum class Gesture { down, move, up };  // in the order of TouchPhase
// In the order of the healths array in SetService, which is indexed by the parsed value.
enum class Service { ads, store, backend, device };

// Being noreturn, it may end a function that has a result, as in CenterOf. Execute makes the
// message the error answer.
[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// Infinity and NaN are refused here, before they could reach a frame count or a position.
float Number(std::string_view word) {
    const auto number = Parsed<float>(word);
    if (!std::isfinite(number)) ThrowExpected("a number", word);
    return number;
}

// The words from the first on, with the blanks between them as they were written.
std::string_view Rest(std::span<const std::string_view> words) { return {words.front().begin(), words.back().end()}; }

// A list matches when one of its items does, so an empty list matches nothing. Strings are
// compared without quotes and the rest as JSON text: `until screens UIQuests 5` ends once
// ["UIHome","UIQuests"] is read, and a null is matched by the word null.
bool Matches(const json& value, std::string_view wanted) {
    if (value.is_array()) return std::ranges::any_of(value, [&](const json& item) { return Matches(item, wanted); });
    return (value.is_string() ? value.get<std::string>() : value.dump()) == wanted;
}

// Runs no frame, and goes back for negative seconds. The 1.0 keeps the product in double, as a
// float has just 24 significant bits for the ticks.
void MoveWallClock(float seconds) {
    Clock::SetUtcTicks(Clock::UtcTicks() + TruncateToLong(1.0 * seconds * Clock::kTicksPerSecond));
}

// Knows only the controls that a tap would reach now, so one that is covered or hidden fails like
// one that doesn't exist.
Vec2 CenterOf(std::string_view path) {
    const std::vector<Observer::Control> controls = Observer::Controls();
    for (const auto& control : controls) {
        if (control.path == path || control.holds == path) return control.center;
    }
    Fail(fmt::format("no tap reaches {}; those within reach are {}", path, Observer::Read("buttons").dump()));
}

}  // namespace

// The usage is also the grammar: its first word is the command's name and its word count is what
// Execute demands.
struct Driver::Command {
    std::string_view usage;  // a last word that ends in "..." takes the rest of the line
    json (*run)(Driver&, Arguments);
};

// clang-format off
const Driver::Command Driver::kCommands[] = {
    {"run SECONDS", [](Driver& d, Arguments a) { return d.Run(Number(a[0])), json(); }},
    {"until KEY VALUE SECONDS...", [](Driver& d, Arguments a) { return d.Until(a); }},
    {"state", [](Driver&, Arguments) { return Observer::State(); }},
    {"buttons", [](Driver&, Arguments) { return json{{"buttons", Observer::Read("buttons")}}; }},
    {"texts", [](Driver&, Arguments) { return json{{"texts", Observer::Read("texts")}}; }},
    {"tap PATH", [](Driver& d, Arguments a) { return d.Tap(a[0]), json(); }},
    {"dismiss SECONDS", [](Driver& d, Arguments a) { return d.Dismiss(Number(a[0])), json(); }},
    {"touch ID down|move|up X Y", [](Driver& d, Arguments a) { return d.Touch(a); }},
    {"type TEXT...", [](Driver& d, Arguments a) { return Input::ReportText(Rest(a)), d.RunFrame(), json(); }},
    {"key Enter|Backspace", [](Driver& d, Arguments a) { return Input::ReportKey(Parsed<Key>(a[0])), d.RunFrame(), json(); }},
    {"back", [](Driver& d, Arguments) { return Input::ReportKey(Key::Escape), d.RunFrame(), json(); }},
    {"stick X Y", [](Driver& d, Arguments a) { return d.Stick({Number(a[0]), Number(a[1])}), json(); }},
    {"hold BUTTON on|off", [](Driver& d, Arguments a) { return d.Hold(a[0], Parsed<Switch>(a[1]) == Switch::on), json(); }},
    {"autoplay SECONDS", [](Driver& d, Arguments a) { return Autoplay(d, Number(a[0])), json(); }},
    {"pause SECONDS", [](Driver& d, Arguments a) { return d.Pause(Number(a[0])); }},
    {"clock SECONDS", [](Driver&, Arguments a) { return MoveWallClock(Number(a[0])), json(); }},
    {"service ads|store|backend ok|fail|silent", [](Driver& d, Arguments a) { return d.SetService(a); }},
    {"shot FILE...", [](Driver& d, Arguments a) { return d.Shot(Rest(a)); }},
    {"timing", [](Driver& d, Arguments) { return d.TakeTiming(); }},
};
// clang-format on

Driver::Driver(EngineConfig config) : application(std::move(config)) {}

json Driver::Execute(std::string_view line) {
    try {
        const std::vector<std::string_view> words = Words(line);
        for (const Command& command : kCommands) {
            const std::vector<std::string_view> usage = Words(command.usage);
            if (words.empty() || words.front() != usage.front()) continue;
            // The name counts on both sides. "until KEY VALUE SECONDS..." has four words, so four
            // or more fit, and a VALUE with blanks may take several.
            const bool fits =
                command.usage.ends_with("...") ? words.size() >= usage.size() : words.size() == usage.size();
            if (!fits) Fail(fmt::format("usage: {}", command.usage));
            json answer = command.run(*this, std::span(words).subspan(1));
            // A command with nothing to tell returns null, which becomes an object at this first
            // write by key. A command may therefore return null or an object, but not a list.
            answer["ok"] = true;
            return answer;
        }
        Fail(fmt::format("unknown command: {}", line));
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

// Once the game has asked to quit this does nothing, so RunUntil merely counts down its frames and
// ends.
void Driver::RunFrame() {
    if (Device.quitRequested) return;
    // Pushed anew for each frame, so a direction lasts until Stick changes it.
    stickFinger.Push(stickDirection);
    const auto start = std::chrono::steady_clock::now();
    application.GetEngine().RunFrame(kFrameTime);
    frameMilliseconds.push_back(
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    // Waited for after the time is taken, so the wait is not part of the frame's milliseconds.
    Worker::WaitForAll();
}

void Driver::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

// Two seconds are 120 frames, with `done` asked before each and once more after the last. With
// zero seconds it is asked once and no frame runs.
bool Driver::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frames = RoundToInt(seconds / kFrameTime); !done(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

json Driver::Until(Arguments arguments) {
    const std::string_view key = arguments.front();
    // All between the key and the last word, blanks included. Rest needs at least one word, which
    // the usage check in Execute has ensured.
    const std::string_view wanted = Rest(arguments.subspan(1, arguments.size() - 2));
    if (!RunUntil([&] { return Matches(Observer::Read(key), wanted); }, Number(arguments.back()))) {
        Fail(fmt::format("{} is still {}", key, Observer::Read(key).dump()));
    }
    return {};
}

void Driver::Tap(std::string_view path) {
    // Looked up once, so the release lands where the press did even if the control moves in
    // between. Press and release each get a frame of their own.
    const Vec2 center = CenterOf(path);
    const int finger = nextFinger++;
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::ReportTouch(finger, phase, center);
        RunFrame();
    }
}

void Driver::Dismiss(float seconds) {
    constexpr float kGlance = 0.25f;
    constexpr std::string_view kWaysOut[] = {"/okBtn",    "/okButton", "/collectBtn",
                                             "/closeBtn", "/btnClose", "Ad/close"};
    const auto isWayOut = [&](const Observer::Control& control) {
        return std::ranges::any_of(kWaysOut, [&](std::string_view ending) { return control.path.ends_with(ending); });
    };
    // At most one pop-up is tapped per quarter second. The two frames of a tap are not counted:
    // one second is four rounds of 15 frames, or 68 frames if each round taps.
    for (; seconds > 0; seconds -= kGlance) {
        const std::vector<Observer::Control> controls = Observer::Controls();
        if (const auto found = std::ranges::find_if(controls, isWayOut); found != controls.end()) Tap(found->path);
        Run(kGlance);
    }
}

// Asking for the state that the button is already in does nothing. Held fingers are kept under the
// word given, so a button pressed by its path must be released by its path, not by its input name.
void Driver::Hold(std::string_view button, bool held) {
    const auto found = heldFingers.find(button);
    if (held == (found != heldFingers.end())) return;
    // A release reuses the finger and place of the press, since the control may have moved or gone
    // by then. If CenterOf throws, nothing has been reported or stored.
    const auto [finger, position] = held ? std::pair(nextFinger++, CenterOf(button)) : found->second;
    Input::ReportTouch(finger, held ? TouchPhase::Began : TouchPhase::Ended, position);
    if (held) {
        heldFingers.emplace(button, std::pair(finger, position));
    } else {
        heldFingers.erase(found);
    }
}

// As in a screenshot, Y counts from the top.
json Driver::Touch(Arguments arguments) {
    const auto phase = static_cast<TouchPhase>(Parsed<Gesture>(arguments[1]));
    // On a screen 720 high, a Y of 100 is reported as 620. IDs below 1000 can't meet the fingers
    // of Tap and Hold, which count up from there.
    Input::ReportTouch(Parsed<int>(arguments[0]), phase,
                       {Number(arguments[2]), Device.screenSize.y - Number(arguments[3])});
    RunFrame();
    return {};
}

json Driver::Pause(float seconds) {
    application.GetEngine().SetPaused(true);
    // The clock moves while the engine is paused, so resuming finds the time already gone. No
    // frame runs in between.
    MoveWallClock(seconds);
    application.GetEngine().SetPaused(false);
    return {};
}

json Driver::SetService(Arguments arguments) {
    Platform::EmbeddedServices& services = application.Services();
    Platform::Health* const healths[] = {&services.ads.health, &services.store.health, &services.backend.health,
                                         &services.device.health};
    *healths[static_cast<int>(Parsed<Service>(arguments[0]))] = Parsed<Platform::Health>(arguments[1]);
    return {};
}

json Driver::Shot(std::string_view file) {
    const Screenshot shot = application.GetEngine().TakeScreenshot();
    if (!shot.picture.SavePng(file)) Fail(fmt::format("cannot write {}", file));
    return {{"drawCalls", shot.stats.drawCalls}, {"triangles", shot.stats.triangles}};
}

json Driver::TakeTiming() {
    // Taking the list empties it, so each answer covers the frames since the last one.
    std::vector<float> times = std::exchange(frameMilliseconds, {});
    const size_t frames = times.size();
    // With no frames, one zero keeps the mean and the indexing below defined, while "frames" still
    // says 0.
    if (times.empty()) times.push_back(0);
    std::ranges::sort(times);
    // For 200 frames the p99 index is 198, the second slowest; up to 100 frames it is the last, so
    // p99Ms equals maxMs.
    return {{"frames", frames},
            {"meanMs", std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size())},
            {"p99Ms", times[times.size() * 99 / 100]},
            {"maxMs", times.back()}};
}

}  // namespace Zorvane
