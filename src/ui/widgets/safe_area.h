#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/system/device.h"

namespace Zorvane::VorlaGames::Tools::Components {

// Fits its rectangle, whose parent fills the canvas, to the part of the screen that notches and system bars leave free.
class SafeArea : public Component {
public:
    // The axis on which it keeps the whole screen.
    enum class Constraint { None, Horizontal, Vertical };

    void ApplySafeArea();
    void SetConstraint(Constraint newConstraint);

    void Describe(Fields& fields) override;

private:
    struct Conditions {
        Rect _safeArea;
        Rect _canvasPixelRect;
        ScreenOrientation _screenOrientation{};

        bool operator==(const Conditions&) const = default;
    };

    void OnCreate() override;
    void OnFrame(float) override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

    static Conditions current();
    void logAndApply(std::string_view message);

    RectTransform* _rectTransform = nullptr;
    Constraint constraint = Constraint::None;
    Conditions applied;
};

}  // namespace Zorvane::VorlaGames::Tools::Components
