#include "core/developer/screenshot_manager.h"
#include "engine/scene/fields.h"

namespace Zorvane {
namespace {

// Shows its weapons one by one to the ScreenshotManager beside it. A weapon's name begins with its two-digit id.
class WeaponsPhotographer : public Component {
    void Describe(Fields& fields) override { fields.Required("weapons", weapons); }
    void OnStart() override { StartRoutine(photograph()); }

    Routine photograph() {
        ScreenshotManager& camera = *node->Get<ScreenshotManager>();
        for (const Node* subject : weapons) {
            co_await Seconds(1);
            for (Node* weapon : weapons) weapon->SetActive(weapon == subject);
            co_await NextFrame();
            co_await NextFrame();
            camera.SetPrefix("weapon" + subject->name.substr(0, 2));
            camera.Shot();
        }
    }

    std::vector<Node*> weapons;
};

const ComponentType<WeaponsPhotographer> componentType;

}  // namespace
}  // namespace Zorvane
