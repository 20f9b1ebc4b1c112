#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/event.h"

struct SDL_Window;
union SDL_Event;

namespace Zorvane {

// The surface that is drawn on, with its OpenGL ES 3 context, and the source of real input. It starts at
// `Device.screenSize` and keeps that up to date. The mouse counts as one finger.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    // Throws std::runtime_error.
    Window(Kind kind, std::string_view title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reports what has happened to Input, and carries out what Device asks of the host.
    void PumpEvents();
    void Present();

    bool IsMinimized() const;
    // By the key's place on a US keyboard, such as "W", "Left" or "F5".
    static bool IsKeyDown(const char* name);

    // Like "pt_BR".
    static std::string SystemLocale();
    static std::filesystem::path UserDataFolder(const char* application);

    Event<bool> onFocusChanged;

private:
    void Handle(const SDL_Event& event);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace Zorvane
