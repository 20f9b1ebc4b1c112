#include "core/core.h"
#include "engine/scene/blueprint.h"

namespace Zorvane {
namespace {

// Sends a scene that was opened without the start-up back to the beginning.
class CoreChecker : public Component {
    void OnCreate() override {
        if (!Core::GameData) Core::Restart();
    }
};

const ComponentType<CoreChecker> componentType;

}  // namespace
}  // namespace Zorvane
