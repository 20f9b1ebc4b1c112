#include "core/core.h"
#include "engine/canvas/button.h"
#include "engine/scene/fields.h"
#include "engine/system/log.h"
#include "ui/ui_base.h"
#include "ui/ui_core.h"

namespace Zorvane {
namespace {

// Makes the button beside it open a screen that nothing else leads to: by a state, by the screen's name, or by both.
// The screen is hidden again by the next change of state.
class DebugScreenButton : public Component {
    void Describe(Fields& fields) override {
        fields.Optional("state", state);
        fields.Optional("screen", screen);
        fields.Optional("bare", bare);
    }

    void OnCreate() override {
        node->Get<Button>()->onClick.Subscribe(this, &DebugScreenButton::open);
        Core::UI->onStateChanged.Subscribe(this, [this](UIState) {
            if (UIBase* shown = std::exchange(opened, nullptr)) shown->Hide();
        });
    }

    void open() {
        node->GetInParents<UIBase>()->Hide();
        if (state) Core::UI->SetState(*state);
        for (UIBase* candidate : Core::UI->Screens()) {
            if (candidate->node->name != screen) continue;
            opened = candidate;
            bare ? candidate->UIBase::Show() : candidate->Show();
        }
    }

    std::optional<UIState> state;
    std::string screen;
    bool bare = false;  // shows it as it is, whatever its own `Show` would do
    UIBase* opened = nullptr;
};

const ComponentType<DebugScreenButton> componentType;

}  // namespace
}  // namespace Zorvane
