/*
 * Opens an SDL window with an OpenGL ES 3 context and carries traffic both ways between SDL and
 * the shared `Device` and `Input` state. The constructor sets hints before video starts and
 * context attributes before the window exists, as SDL reads them at those moments. `PumpEvents`
 * first applies what the engine asks for, then passes the queued events to `Handle`, and last
 * refreshes `Device.screenSize`, so positions in one batch are scaled by the size known before it.
 */
#include "engine/system/window.h"

#include <stdexcept>

#include <SDL.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORVANE_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define ZORVANE_ADDRESS_SANITIZER 1
#endif

#if defined(ZORVANE_ADDRESS_SANITIZER)
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/input/input.h"
#include "engine/system/device.h"
#include "engine/system/log.h"

namespace Zorvane {
namespace {

// Shares the ids of real fingers in `Input::ReportTouch`, so it has to differ from theirs.
constexpr int kMouseFinger = -1;
constexpr glm::ivec2 kSmallestSize{640, 360};

// Matched by what the keyboard layout produces, unlike `IsKeyDown`, which goes by position.
// Android's back button arrives as SDLK_AC_BACK and so acts as Escape. Keys not listed are
// ignored.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_a, Key::A},
    {SDLK_p, Key::P},
};

// Call it directly on the result of an SDL call, before another one can replace the reason held by
// SDL_GetError.
void Require(bool succeeded, std::string_view action) {
    if (!succeeded) throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

// From fractions of the window, counted from its top left corner.
Vec2 ToPixels(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Device.screenSize; }

// The mouse and SDL_GetWindowSize count in window units, which on a high-DPI display are not the
// pixels of `Device.screenSize`. In an 800 by 600 window drawn at 1600 by 1200, the mouse at (200,
// 150) is the fraction (0.25, 0.25) and becomes (400, 900), counted from the bottom.
Vec2 MouseToPixels(SDL_Window* window, glm::ivec2 mouse) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return ToPixels(Vec2(mouse) / Vec2(size));
}

// The leak checker runs after the graphics libraries have been unloaded, and could then no longer tell that what they
// keep for the life of the process is theirs. Under it they stay loaded to the end.
void KeepGraphicsLibrariesLoaded() {
#if defined(ZORVANE_ADDRESS_SANITIZER)
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            const std::string_view name = library->dlpi_name;
            if (name.find("libEGL") != name.npos || name.find("_dri.so") != name.npos) {
                // RTLD_NOLOAD finds the library only if it is already in memory, and RTLD_NODELETE
                // pins it there, so that later closes do not unload it.
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

Window::Window(Kind kind, std::string_view title) {
    if (kind == Kind::OffScreen) {
        // The override priority wins over a driver named in the environment, to which a plain
        // SDL_SetHint would give way.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Without this SDL would add a mouse event to each finger event, and one touch would be
    // reported as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front is delivered as a click too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Require(SDL_Init(SDL_INIT_VIDEO) == 0, "reach the display");
    // Here the driver was chosen by SDL or the environment; one that shows nothing counts as a
    // failure.
    if (kind == Kind::OnScreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw std::runtime_error("there is no display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size(Device.screenSize);
    window = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Require(window, "open a window");
    context = SDL_GL_CreateContext(window);
    Require(context, "start OpenGL ES 3");
    // Only libraries loaded so far can be pinned, so this follows the creation of the context.
    KeepGraphicsLibrariesLoaded();
    if (kind == Kind::OnScreen) {
        SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
        SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::PumpEvents() {
    if (Input::wantsText != (SDL_IsTextInputActive() == SDL_TRUE))
        (Input::wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
    // Staying awake means having the screen saver off, so it is equal flags that call for a
    // change: when both are true, it gets disabled.
    if (Device.keepScreenAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        (Device.keepScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    }
    // Taking the address out leaves an empty one behind, so a request is tried once, even if it
    // fails.
    if (const std::string address = std::exchange(Device.addressToOpen, {}); !address.empty()) {
        if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    }

    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // A size of 0 by 0 becomes 1 by 1, so dividing by it stays possible.
    Device.screenSize = glm::max(size, 1);
}

void Window::Handle(const SDL_Event& event) {
    const auto reportFinger = [&](TouchPhase phase) {
        Input::ReportTouch(static_cast<int>(event.tfinger.fingerId), phase,
                           ToPixels({event.tfinger.x, event.tfinger.y}));
    };
    const auto reportClick = [&](TouchPhase phase) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        Input::ReportTouch(kMouseFinger, phase, MouseToPixels(window, {event.button.x, event.button.y}));
    };

    switch (event.type) {
        case SDL_QUIT: Device.quitRequested = true; break;
        case SDL_FINGERDOWN: reportFinger(TouchPhase::Began); break;
        case SDL_FINGERMOTION: reportFinger(TouchPhase::Held); break;
        case SDL_FINGERUP: reportFinger(TouchPhase::Ended); break;
        case SDL_MOUSEBUTTONDOWN: reportClick(TouchPhase::Began); break;
        case SDL_MOUSEBUTTONUP: reportClick(TouchPhase::Ended); break;
        // Sent whether or not a button is down, so `Input` can receive `Held` for the mouse with
        // no `Began` before it.
        case SDL_MOUSEMOTION:
            Input::ReportTouch(kMouseFinger, TouchPhase::Held, MouseToPixels(window, {event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEWHEEL:
            Input::ReportWheel(event.wheel.preciseY, MouseToPixels(window, {event.wheel.mouseX, event.wheel.mouseY}));
            break;
        case SDL_TEXTINPUT: Input::ReportText(event.text.text); break;
        case SDL_KEYDOWN:
            for (const auto& [code, key] : kKeys) {
                // Holding a key reports it once, except for Backspace, which is reported again at
                // each repeat.
                if (event.key.keysym.sym == code && (!event.key.repeat || key == Key::Backspace)) Input::ReportKey(key);
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) onFocusChanged.Raise(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) onFocusChanged.Raise(false);
            break;
    }
}

void Window::Present() { SDL_GL_SwapWindow(window); }

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

// SDL refreshes this array as events are pumped, so the answer is as old as the last pump. An
// unknown name gives SDL_SCANCODE_UNKNOWN, which reads as not down.
bool Window::IsKeyDown(const char* name) { return SDL_GetKeyboardState(nullptr)[SDL_GetScancodeFromName(name)] != 0; }

std::string Window::SystemLocale() {
    // SDL returns an allocated array with the most preferred locale first, ended by an entry
    // without a language. A language without a country gives just "pt"; an empty list gives "en".
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return "en";
    return preferred->country ? fmt::format("{}_{}", preferred->language, preferred->country) : preferred->language;
}

std::filesystem::path Window::UserDataFolder(const char* application) {
    // SDL creates the folder if it does not exist yet, and the returned string has to be freed
    // with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", application), SDL_free);
    Require(folder != nullptr, "find the data folder");
    return folder.get();
}

}  // namespace Zorvane
