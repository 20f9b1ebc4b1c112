#include "engine/scene/fields.h"
#include "engine/system/device.h"

namespace Zorvane {
namespace {

// Hides its node where there is no keyboard.
class DesktopOnly : public Component {
    void OnCreate() override { node->SetActive(Device.system == OperatingSystem::Desktop); }
};

const ComponentType<DesktopOnly> componentType;

}  // namespace
}  // namespace Zorvane
